#pragma once

#include <filesystem>

namespace Vyn::WordConnect {

// Where the game's assets are: the folder given with `wordconnect --assets DIR` when one was set,
// else `<bin>/assets`, else `<bin>/../share/wordconnect/assets` (an installed game), else the
// source tree's assets/ (a build that runs from its build folder).
class AssetsFolder {
public:
    static std::filesystem::path Find();
    static std::filesystem::path FindBeside(const std::filesystem::path& binaryFolder);
    static std::filesystem::path SourceTreeAssets();

    // Throws std::invalid_argument when `folder` is not a folder, so a mistyped option is reported
    // instead of silently playing without levels.
    static void SetOverride(const std::filesystem::path& folder);
    static void ClearOverride();
};

}  // namespace Vyn::WordConnect
