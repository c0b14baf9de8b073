#pragma once

#include <filesystem>

namespace Platform {

// Where a program of the project finds the read-only assets it was built or installed with: the
// game and the account server look alike.
class AssetsFolder {
public:
    AssetsFolder() = delete;

    // `<bin>/assets` (a build tree links the source tree's assets there), else
    // `<bin>/../share/wordconnect/assets` (an installed program); `<bin>/assets` when neither exists.
    static std::filesystem::path Beside(const std::filesystem::path& binaryFolder);
    // Beside the running program's folder (the working folder when the system does not say).
    static std::filesystem::path OfRunningProgram();
};

}  // namespace Platform
