/*
 * Gives the storage tests file systems that can really run full or refuse writes, and opens and
 * closes the progress store on them. SetUp accepts the mounts only if they are tmpfs, then empties
 * them; TearDown closes the store before emptying them again. The data path is shared by the whole
 * process, so StartOn resets the store, sets the path and then initializes, and Stop resets before
 * it clears the path.
 */
#include "e2e/Storage/Support/StorageFixture.h"

#include "Platform/Support/RawPrefsFile.h"

#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace StorageTest {
namespace {

constexpr long tmpfsMagic = 0x01021994;

// A failing statfs, as for a missing folder, also gives false and so leads to a skip.
bool IsTmpfs(const std::filesystem::path& folder)
{
    struct statfs status {};
    return ::statfs(folder.c_str(), &status) == 0 && status.f_type == tmpfsMagic;
}

}  // namespace

void StorageFixture::SetUp()
{
    const char* root = std::getenv("WORDCONNECT_TEST_MOUNTS");
    // Checked before anything is deleted, so a variable naming an ordinary folder does not get
    // that folder emptied or its disk filled.
    if (!root || !IsTmpfs(std::filesystem::path(root) / "tiny") || !IsTmpfs(std::filesystem::path(root) / "writable"))
        GTEST_SKIP() << "no tmpfs mounts (WORDCONNECT_TEST_MOUNTS): ./scripts/test.sh makes them when run as root; "
                        "the full and read-only file system tests are skipped";
    root_ = root;
    Empty(Tiny());
    Empty(Writable());
    ProgressStore::Reset();
}

void StorageFixture::TearDown()
{
    // GoogleTest runs TearDown even after a skip in SetUp; root_ is then still empty and Tiny()
    // would be a relative path.
    if (root_.empty())
        return;
    Stop();
    Empty(Tiny());
    Empty(Writable());
}

void StorageFixture::Empty(const std::filesystem::path& folder)
{
    // Removes the entries but not the folder, which is a mount point.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

void StorageFixture::Fill(size_t leave) const
{
    const int descriptor = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(descriptor, 0);
    const std::vector<char> block(64 * 1024, 'f');
    // A short or failed write ends the inner loop and half the size is tried, from 64 KiB down to
    // 1 byte, so filling stops only when not even one byte fits.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (::write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    const off_t full = ::lseek(descriptor, 0, SEEK_END);
    // Cuts `leave` bytes off the end: a filler of 900 KiB with 16 KiB to leave becomes 884 KiB.
    // The minimum keeps the new length from going below zero when `leave` is larger than the
    // filler.
    ASSERT_EQ(::ftruncate(descriptor, full - static_cast<off_t>(std::min<size_t>(leave, static_cast<size_t>(full)))), 0);
    ::close(descriptor);
}

// Removing a file that does not exist is no error, so this may be called before the first Fill.
void StorageFixture::Free() const { std::filesystem::remove(Filler()); }

void StorageFixture::StartOn(const std::filesystem::path& folder)
{
    ProgressStore::Reset();
    Platform::FileSystem::SetPersistentDataPath(folder);
    ProgressStore::Initialize();
}

void StorageFixture::Stop()
{
    ProgressStore::Reset();
    Platform::FileSystem::SetPersistentDataPath({});
}

std::map<std::string, std::string> StorageFixture::Files(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    // The directory iterator would throw on a missing folder; an empty map stands for it instead.
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && name != "filler")
            files[name] = PlatformTest::FileBytes(entry.path());
    }
    return files;
}

void StorageFixture::Tamper(const std::filesystem::path& folder, const std::string& key)
{
    // The PlayerPrefs object is a temporary that is gone after this statement, before the raw file
    // is opened. `key` must already be stored.
    const std::string name = Platform::PlayerPrefs(folder).InternalName(key);
    const PlatformTest::RawPrefsFile raw(folder / Platform::PlayerPrefs::databaseFileName);
    const std::string stored = *raw.Get(name);
    raw.Set(name, PlatformTest::WithByteChanged(stored, stored.size() / 2));
}

}  // namespace StorageTest
