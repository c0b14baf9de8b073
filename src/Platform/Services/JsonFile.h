#pragma once

#include "Platform/Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Services {

// A record kept in a small JSON file of the app.
class JsonFile {
public:
    JsonFile() = delete;

    // None when the file cannot be opened; throws Json::Error when its text is not the record.
    template <JsonRecord T>
    static std::optional<T> Read(const std::filesystem::path& path)
    {
        std::optional<std::string> text = ReadText(path);
        if (!text)
            return std::nullopt;
        return Json::FromJson<T>(*text);
    }

private:
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
};

}  // namespace Platform::Services
