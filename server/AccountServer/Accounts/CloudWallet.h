#pragma once

#include "Progress/WalletData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Korvel::AccountServer {

// The cloud copy of a player's wallet (the coin counters of every device), kept as its canonical
// JSON text and combined with the game's own wallet rules.
class CloudWallet {
public:
    // The wallet of an account that never sent one: no device, no coin.
    static std::string Empty();
    // Reads and normalises an uploaded wallet (the value of "wallet"). Throws ServiceError 400
    // when it is not a wallet at all and 422 with the rule's message when it breaks the rules.
    static WordConnect::WalletData Normalize(const nlohmann::ordered_json& upload);
    // Merges a normalised upload into a canonical text: each device's larger counters, so no coin
    // is lost or counted twice. Throws ServiceError 422 when the two together hold more devices
    // than a wallet may.
    static std::string Merge(const std::string& stored, const WordConnect::WalletData& upload);
    // Merges two canonical texts (of two accounts that become one), as Merge does.
    static std::string Join(const std::string& left, const std::string& right);
};

}  // namespace Korvel::AccountServer
