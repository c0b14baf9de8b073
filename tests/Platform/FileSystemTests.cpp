/*
 * Exercises the file helpers on a real temporary folder: whole-file writes, exclusive creation,
 * nested folders and the lookup of the data and assets folders. The two lookups keep a chosen path
 * in static state, so their tests set it and clear it again with an empty path. Failures come back
 * in two ways: an existing file makes CreateNewFile return false, while paths that can't be used
 * throw.
 */
#include "Platform/FileSystem.h"
#include "Platform/Support/RawPrefsFile.h"

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

using Platform::FileSystem;
using PlatformTest::FileBytes;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return temp_.Path(); }
    TestSupport::TempFolder temp_;
};

TEST_F(FileSystemTest, WritesUtf8WithAByteOrderMarkReplacingAnOldFile)
{
    const std::filesystem::path file = folder() / "backup.json";
    FileSystem::WriteAllTextWithBom(file, "old text that is longer");
    // Shorter than the first text, so an overwrite without truncation would leave a tail of the
    // old one behind.
    FileSystem::WriteAllTextWithBom(file, "{\"màn\": 1}\n");
    EXPECT_EQ(FileBytes(file), "\xEF\xBB\xBF{\"màn\": 1}\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);  // no temporary left
}

TEST_F(FileSystemTest, CreateNewFileNeverReplacesAndIsOwnerOnly)
{
    const std::filesystem::path file = folder() / "secret";
    EXPECT_TRUE(FileSystem::CreateNewFile(file, "first"));
    EXPECT_FALSE(FileSystem::CreateNewFile(file, "second"));
    EXPECT_EQ(FileBytes(file), "first");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FileSystemTest, CreatesNestedFoldersAndReportsWhatItCannotDo)
{
    FileSystem::CreateDirectory(folder() / "a" / "b");
    // A folder that already exists is no error.
    FileSystem::CreateDirectory(folder() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "a" / "b"));
    PlatformTest::WriteFileBytes(folder() / "file", "x");
    // A plain file can't be a parent folder, and a write doesn't create the missing folder above
    // its file.
    EXPECT_THROW(FileSystem::CreateDirectory(folder() / "file" / "c"), std::filesystem::filesystem_error);
    EXPECT_THROW(FileSystem::WriteAllTextWithBom(folder() / "missing" / "f.json", "x"),
                 std::filesystem::filesystem_error);
}

TEST_F(FileSystemTest, TheDataFolderIsTheXdgDataHomeUnlessOverridden)
{
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string, since the pointer from getenv may not survive the setenv below.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", folder().c_str(), 1);
    // An empty path removes the override, so the environment decides.
    FileSystem::SetPersistentDataPath({});
    EXPECT_EQ(FileSystem::PersistentDataPath(), folder() / "wordconnect");
    FileSystem::SetPersistentDataPath(folder() / "override");
    EXPECT_EQ(FileSystem::PersistentDataPath(), folder() / "override");
    FileSystem::SetPersistentDataPath({});
    if (saved)
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(FileSystemTest, AssetsAreTheChosenFolderElseBesideTheProgramElseInstalledBesideIt)
{
    const std::filesystem::path bin = folder() / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(FileSystem::AssetsPathBeside(bin), bin / "assets") << "named even when missing";
    std::filesystem::create_directories(folder() / "share/wordconnect/assets");
    // For a program in bin this is ../share/wordconnect/assets. It is used only while bin has no
    // assets folder of its own, as the next step shows.
    EXPECT_EQ(FileSystem::AssetsPathBeside(bin), folder() / "share/wordconnect/assets");
    std::filesystem::create_directories(bin / "assets");
    EXPECT_EQ(FileSystem::AssetsPathBeside(bin), bin / "assets");

    EXPECT_THROW(FileSystem::SetAssetsPath(folder() / "missing"), std::invalid_argument);
    // This folder exists as a parent of the one made above, so it is accepted.
    FileSystem::SetAssetsPath(folder() / "share");
    EXPECT_EQ(FileSystem::AssetsPath(), folder() / "share");
    FileSystem::SetAssetsPath({});
    EXPECT_NE(FileSystem::AssetsPath(), folder() / "share");
}

}  // namespace
