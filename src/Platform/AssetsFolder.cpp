/*
 * Picks an assets folder by trying two places relative to a program's folder, in order. The
 * running program's folder comes from the system's link to its executable.
 */
#include "Platform/AssetsFolder.h"

#include <array>
#include <system_error>

namespace Platform {
namespace {

bool IsFolder(const std::filesystem::path& path)
{
    // With an error code, a missing or unreadable path gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path RunningProgramFolder()
{
    std::error_code error;
    // On Linux this link points to the executable itself, so the result does not depend on the
    // folder the program was started from.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

}  // namespace

std::filesystem::path AssetsFolder::Beside(const std::filesystem::path& binaryFolder)
{
    const std::array<std::filesystem::path, 2> candidates{binaryFolder / "assets",
                                                          binaryFolder / ".." / "share" / "wordconnect" / "assets"};
    for (const auto& candidate : candidates) {
        // The path is tidied as text: /opt/bin/../share/wordconnect/assets becomes
        // /opt/share/wordconnect/assets.
        if (IsFolder(candidate))
            return candidate.lexically_normal();
    }
    // This folder was not found, so callers cannot take the result as proof that it exists.
    return candidates.front().lexically_normal();
}

std::filesystem::path AssetsFolder::OfRunningProgram() { return Beside(RunningProgramFolder()); }

}  // namespace Platform
