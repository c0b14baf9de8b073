#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

// The app's files. Writes are durable and all-or-nothing: the bytes go to a temporary file in the
// same folder, are flushed to the disk, and only then take the final name. Failures throw
// std::filesystem::filesystem_error.
class FileSystem {
public:
    FileSystem() = delete;

    // The app's persistent data folder: `--data-dir` when given, else $XDG_DATA_HOME/wordconnect,
    // else ~/.local/share/wordconnect.
    static std::filesystem::path PersistentDataPath();
    // The folder given by `--data-dir`; an empty path goes back to the XDG data home.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    // The game's read-only assets: `--assets` when given, else the first folder of
    // AssetsPathBeside(the running program's folder).
    static std::filesystem::path AssetsPath();
    // `<bin>/assets` (a build tree links the source tree's assets there), else
    // `<bin>/../share/wordconnect/assets` (an installed game); `<bin>/assets` when neither exists.
    static std::filesystem::path AssetsPathBeside(const std::filesystem::path& binaryFolder);
    // The folder given by `--assets`; throws std::invalid_argument when it is not a folder, so a
    // mistyped option is reported instead of silently playing without levels. Empty clears it.
    static void SetAssetsPath(const std::filesystem::path& folder);

    // Creates the folder and any missing parents; an existing folder is fine.
    static void CreateDirectory(const std::filesystem::path& folder);

    // Writes UTF-8 text with a byte-order mark, replacing any file of that name.
    static void WriteAllTextWithBom(const std::filesystem::path& file, std::string_view utf8);

    // Writes a new file readable only by its owner; false, leaving the file as it is, when one exists.
    static bool CreateNewFile(const std::filesystem::path& file, std::string_view bytes);

    // Writes a file readable only by its owner, replacing any file of that name.
    static void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

    // Makes the names made or moved in a folder survive a power loss.
    static void SyncFolder(const std::filesystem::path& folder);

private:
    static bool WriteDurably(const std::filesystem::path& file, std::string_view bytes, bool replace);
};

}  // namespace Platform
