#pragma once

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "Platform/Json.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// A record the cloud keeps as its canonical JSON text and combines with the game's own rules,
// which throw std::invalid_argument with their message when a record breaks them. An upload stays
// a record until it is merged: reading and writing the text is most of what an upload costs.
template <Platform::JsonRecord Record>
class CloudRecord {
public:
    // Reads an upload (the value of `field`) and normalises it. Throws ServiceError 400 when it is
    // not such a record at all and 422 with refusal(rule's message) when it breaks the rules.
    template <class Normalize, class Refusal>
    static Record Read(const nlohmann::ordered_json& upload, std::string_view field, Normalize normalize, Refusal refusal)
    {
        Record record;
        try {
            Platform::Json::Read(upload, record, std::string(field));
        } catch (const Platform::Json::Error&) {
            throw ServiceError(400, ServiceMessages::FieldInvalid(field));
        }
        return Apply([&] { return normalize(record); }, refusal);
    }

    // Combines a canonical text with a record into a canonical text.
    template <class Combine, class Refusal>
    static std::string Merge(const std::string& stored, const Record& other, Combine combine, Refusal refusal)
    {
        return Platform::Json::ToJson(Apply([&] { return combine(Platform::Json::FromJson<Record>(stored), other); }, refusal));
    }

private:
    template <class Rule, class Refusal>
    static Record Apply(Rule rule, Refusal refusal)
    {
        try {
            return rule();
        } catch (const std::invalid_argument& broken) {
            throw ServiceError(422, refusal(broken.what()));
        }
    }
};

}  // namespace Korvel::AccountServer
