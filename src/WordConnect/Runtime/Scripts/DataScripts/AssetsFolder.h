#pragma once

#include <filesystem>

namespace Vyn::WordConnect {

// Where the game's assets are: `<bin>/assets`, else `<bin>/../share/wordconnect/assets` (an
// installed game), else the source tree's assets/ (a build that runs from its build folder).
// `wordconnect --assets DIR` overrides all of these.
class AssetsFolder {
public:
    static std::filesystem::path Find();
    static std::filesystem::path FindBeside(const std::filesystem::path& binaryFolder);
    static std::filesystem::path SourceTreeAssets();
};

}  // namespace Vyn::WordConnect
