/*
 * Chooses the folder the assets are read from. Find returns the override if one is set, else looks
 * beside the running program, and falls back to the source tree path, which is returned without
 * checking that it exists. SetOverride and ClearOverride change the process-wide value that Find
 * reads.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace Vyn::WordConnect {
namespace {

std::optional<std::filesystem::path>& Override()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path AssetsFolder::Find()
{
    if (Override())
        return *Override();
    std::error_code error;
    // On Linux this link names the running binary, so the result does not depend on the current
    // folder.
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? SourceTreeAssets() : FindBeside(binary.parent_path());
}

std::filesystem::path AssetsFolder::FindBeside(const std::filesystem::path& binaryFolder)
{
    const std::array<std::filesystem::path, 2> candidates{binaryFolder / "assets",
                                                          binaryFolder / ".." / "share" / "wordconnect" / "assets"};
    for (const auto& candidate : candidates) {
        if (IsFolder(candidate))
            return candidate.lexically_normal();
    }
    return SourceTreeAssets();
}

std::filesystem::path AssetsFolder::SourceTreeAssets() { return WORDCONNECT_SOURCE_ASSETS_DIR; }

void AssetsFolder::SetOverride(const std::filesystem::path& folder)
{
    if (!IsFolder(folder))
        throw std::invalid_argument("assets folder " + folder.string() + ": no such folder");
    // Made absolute now, so a later change of the current folder cannot move it.
    Override() = std::filesystem::absolute(folder).lexically_normal();
}

void AssetsFolder::ClearOverride() { Override().reset(); }

}  // namespace Vyn::WordConnect
