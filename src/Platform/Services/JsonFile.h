#pragma once

#include "Platform/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services {

// A record kept in a small JSON file of the app.
class JsonFile {
public:
    JsonFile() = delete;

    // How a file that is not its record is logged: "<source>: <path> is not <kind> (<reason>); <fallback>."
    struct Report {
        std::string_view source;
        std::string_view kind;
        std::string_view fallback;
    };

    // None when the file cannot be opened; throws Json::Error when its text is not the record.
    template <JsonRecord T>
    static std::optional<T> Read(const std::filesystem::path& path)
    {
        std::optional<std::string> text = ReadText(path);
        if (!text)
            return std::nullopt;
        return Json::FromJson<T>(*text);
    }

    // As Read, but a text that is not the record is logged as an error and read as none.
    template <JsonRecord T>
    static std::optional<T> ReadReported(const std::filesystem::path& path, const Report& report)
    {
        try {
            return Read<T>(path);
        } catch (const Json::Error& error) {
            LogInvalid(path, error, report);
            return std::nullopt;
        }
    }

private:
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static void LogInvalid(const std::filesystem::path& path, const Json::Error& error, const Report& report);
};

}  // namespace Platform::Services
