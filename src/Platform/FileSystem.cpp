/*
 * Finds the data and assets folders and writes files so that a crash or power loss does not leave
 * half a file under the final name. The folders come from one shared Folders object, where an
 * empty path stands for the default. The public writers meet in WriteDurably: WriteTemporary fills
 * and flushes a file beside the target, a rename or link gives it the final name, and SyncFolder
 * then flushes the folder. That order must stay, since a name made durable before its bytes could
 * point at missing content.
 */
#include "Platform/FileSystem.h"

#include "Platform/AssetsFolder.h"
#include "Platform/StorageSync.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <unistd.h>

namespace Platform {
namespace {

struct Folders {
    std::filesystem::path data;
    std::filesystem::path assets;
};

Folders& folders()
{
    static Folders chosen;
    return chosen;
}

std::filesystem::path DefaultDataFolder()
{
    // A variable that is set but empty counts as unset. With neither variable, the result is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "wordconnect";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "wordconnect";
    return ".wordconnect";
}

bool IsFolder(const std::filesystem::path& path)
{
    // With an error code the check returns false for an unreachable path instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

[[noreturn]] void ThrowError(int error, const std::string& what, const std::filesystem::path& file)
{
    throw std::filesystem::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file) { ThrowError(errno, what, file); }

void WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& file)
{
    // write may take only part of the data: if it accepts 4 of 10 bytes, the next round offers the
    // remaining 6. Empty input writes nothing and succeeds.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowErrno("cannot write", file);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// Writes a temporary owner-only file beside `file` and flushes it; returns its path.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, std::string_view bytes)
{
    // The temporary file shares the target's folder because rename and link work only within one
    // file system. mkostemp fills in the X's with a unique name and creates the file with mode
    // 0600, which it keeps under its final name.
    std::string pattern = file.string() + ".tmp-XXXXXX";
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        ThrowErrno("cannot create a file beside", file);
    const std::filesystem::path temporary = pattern;
    try {
        WriteAll(descriptor, bytes, temporary);
        if (::fsync(descriptor) != 0)
            ThrowErrno("cannot flush", temporary);
    } catch (...) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    // close can still report a failed write, so its result counts too. errno is saved because
    // unlink may overwrite it.
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowError(error, "cannot close", temporary);
    }
    return temporary;
}

// File systems without hard links (FAT, the browser's in-memory one) say so with one of these.
bool HasNoHardLinks(int error) { return error == EMLINK || error == EPERM || error == ENOSYS || error == EOPNOTSUPP; }

// The second best to link there: a file that is present is kept, but one made between the check and
// the rename by another process would be replaced.
std::pair<int, int> RenameUnlessPresent(const std::filesystem::path& temporary, const std::filesystem::path& file)
{
    // The pair mirrors link's return value and errno, so WriteDurably treats both ways alike.
    if (::access(file.c_str(), F_OK) == 0)
        return {-1, EEXIST};
    const int renamed = ::rename(temporary.c_str(), file.c_str());
    return {renamed, renamed == 0 ? 0 : errno};
}

}  // namespace

std::filesystem::path FileSystem::PersistentDataPath()
{
    return folders().data.empty() ? DefaultDataFolder() : folders().data;
}

void FileSystem::SetPersistentDataPath(const std::filesystem::path& folder) { folders().data = folder; }

std::filesystem::path FileSystem::AssetsPath()
{
    return folders().assets.empty() ? AssetsFolder::OfRunningProgram() : folders().assets;
}

std::filesystem::path FileSystem::AssetsPathBeside(const std::filesystem::path& binaryFolder)
{
    return AssetsFolder::Beside(binaryFolder);
}

void FileSystem::SetAssetsPath(const std::filesystem::path& folder)
{
    if (folder.empty()) {
        folders().assets.clear();
        return;
    }
    // Checked before anything is stored, so a refused folder leaves the earlier choice in force.
    if (!IsFolder(folder))
        throw std::invalid_argument("assets folder " + folder.string() + ": no such folder");
    // Made absolute, so a later change of working directory does not move the assets.
    folders().assets = std::filesystem::absolute(folder).lexically_normal();
}

void FileSystem::CreateDirectory(const std::filesystem::path& folder) { std::filesystem::create_directories(folder); }

void FileSystem::WriteAllTextWithBom(const std::filesystem::path& file, std::string_view utf8)
{
    std::string bytes = "\xEF\xBB\xBF";
    bytes.append(utf8);
    WriteDurably(file, bytes, true);
}

bool FileSystem::CreateNewFile(const std::filesystem::path& file, std::string_view bytes)
{
    return WriteDurably(file, bytes, false);
}

void FileSystem::ReplaceFile(const std::filesystem::path& file, std::string_view bytes) { WriteDurably(file, bytes, true); }

// A new name in a folder survives a power loss only once the folder itself is flushed.
void FileSystem::SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowErrno("cannot open folder", folder);
    const int result = ::fsync(descriptor);
    // Taken before close, which may change errno.
    const int error = errno;
    ::close(descriptor);
    if (result != 0)
        ThrowError(error, "cannot flush folder", folder);
}

// With `replace` false, an existing file gives false and stays untouched; any other failure
// throws. The folder of `file` must already exist, as nothing here creates it.
bool FileSystem::WriteDurably(const std::filesystem::path& file, std::string_view bytes, bool replace)
{
    const std::filesystem::path temporary = WriteTemporary(file, bytes);
    if (replace) {
        // rename swaps the name in one step, so a reader finds either the whole old file or the
        // whole new one.
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            ThrowError(error, "cannot replace", file);
        }
    } else {
        // link never replaces: a file made meanwhile by someone else wins.
        int linked = ::link(temporary.c_str(), file.c_str());
        int error = errno;
        // Only errors that suggest missing link support lead to the fallback; EEXIST does not, and
        // becomes the false below. After a successful link the unlink removes just the spare name,
        // and after a successful rename it finds nothing to remove.
        if (linked != 0 && HasNoHardLinks(error))
            std::tie(linked, error) = RenameUnlessPresent(temporary, file);
        ::unlink(temporary.c_str());
        if (linked != 0 && error == EEXIST)
            return false;
        if (linked != 0)
            ThrowError(error, "cannot create", file);
    }
    // A bare name such as "save.dat" has no parent path, so the working directory is flushed
    // instead.
    SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    StorageSync::AfterWrite();
    return true;
}

}  // namespace Platform
