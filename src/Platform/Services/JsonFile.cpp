/*
 * Supplies the parts of JsonFile that do not depend on the record type: fetching the text for Read
 * and wording the error for ReadReported.
 */
#include "Platform/Services/JsonFile.h"

#include "Engine/Core/Log.h"

#include <fstream>
#include <sstream>

namespace Platform::Services {

std::optional<std::string> JsonFile::ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    // An empty file sets the fail bit on text, but str() still returns an empty string, which goes
    // on to the parser instead of counting as absent.
    text << file.rdbuf();
    return text.str();
}

void JsonFile::LogInvalid(const std::filesystem::path& path, const Json::Error& error, const Report& report)
{
    Engine::Log::Error(std::string(report.source) + ": " + path.string() + " is not " + std::string(report.kind) + " (" +
                       error.what() + "); " + std::string(report.fallback) + ".");
}

}  // namespace Platform::Services
