#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"

#include <array>

namespace Vyn::WordConnect {

std::filesystem::path AssetsFolder::Find()
{
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? SourceTreeAssets() : FindBeside(binary.parent_path());
}

std::filesystem::path AssetsFolder::FindBeside(const std::filesystem::path& binaryFolder)
{
    const std::array<std::filesystem::path, 2> candidates{binaryFolder / "assets",
                                                          binaryFolder / ".." / "share" / "wordconnect" / "assets"};
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error))
            return candidate.lexically_normal();
    }
    return SourceTreeAssets();
}

std::filesystem::path AssetsFolder::SourceTreeAssets() { return WORDCONNECT_SOURCE_ASSETS_DIR; }

}  // namespace Vyn::WordConnect
