#pragma once

#include "Platform/Json.h"

#include <exception>
#include <optional>
#include <string>

namespace Korvel::WordConnect {

// The records the progress store keeps per profile, read and written alike: a value that fails
// its check, is stored empty, does not parse or breaks its rules marks the store corrupted and
// reads as absent; nothing is written while the store is quarantined.
class StoredRecords {
public:
    StoredRecords() = delete;

    // The text under `key`; none when there is none (or it could not be used).
    static std::optional<std::string> Text(const std::string& key);

    // `normalize` turns the parsed record into the one to use, throwing when it breaks the rules.
    template <Platform::JsonRecord T, class Normalize>
    static std::optional<T> Read(const std::string& key, Normalize normalize)
    {
        const std::optional<std::string> text = Text(key);
        if (!text)
            return std::nullopt;
        try {
            return normalize(Platform::Json::FromJson<T>(*text));
        } catch (const std::exception&) {
            MarkDamaged(key);
            return std::nullopt;
        }
    }

    // Sets the value in the store's pending changes (the caller saves); nothing while quarantined.
    template <Platform::JsonRecord T>
    static void Write(const std::string& key, const T& record)
    {
        WriteText(key, Platform::Json::ToJson(record));
    }

    static void Delete(const std::string& key);

private:
    static void MarkDamaged(const std::string& key);
    static void WriteText(const std::string& key, const std::string& text);
};

}  // namespace Korvel::WordConnect
