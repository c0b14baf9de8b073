#include "Platform/Services/JsonFile.h"

#include <fstream>
#include <sstream>

namespace Platform::Services {

std::optional<std::string> JsonFile::ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Platform::Services
