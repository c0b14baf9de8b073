#pragma once

#include "Progress/ProgressData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Korvel::AccountServer {

// The cloud copy of a player's progress record, kept as its canonical JSON text and combined
// with the game's own progress rules.
class CloudProgress {
public:
    // The record of a new account: nothing completed.
    static std::string Empty();
    // Reads and normalises an uploaded record (the value of "progress"). Throws ServiceError 400
    // when it is not a record at all and 422 with the rule's message when it breaks the rules.
    static WordConnect::ProgressData Normalize(const nlohmann::ordered_json& upload);
    // Merges a normalised upload into a canonical text; nothing either holds is lost.
    static std::string Merge(const std::string& stored, const WordConnect::ProgressData& upload);
    // Merges two canonical texts (of two accounts that become one).
    static std::string Join(const std::string& left, const std::string& right);
};

}  // namespace Korvel::AccountServer
