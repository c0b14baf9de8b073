#pragma once

#include "Platform/FileSystem.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/ProgressStore.h"
#include "Progress/Support/ProgressTestRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace StorageTest {

using Korvel::WordConnect::ProgressStore;

// The mounts scripts/test.sh makes (folder in WORDCONNECT_TEST_MOUNTS): tiny/, a 1 MiB tmpfs the
// tests fill up; writable/, a tmpfs, and readonly/, a read-only view of it. Each test finds them
// empty; without them it is skipped, saying why.
class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Tiny() const { return root_ / "tiny"; }
    std::filesystem::path Writable() const { return root_ / "writable"; }
    std::filesystem::path ReadOnly() const { return root_ / "readonly"; }

    // Fills the tiny file system up to `leave` bytes (rounded to its pages) with a file of its own.
    void Fill(size_t leave = 0) const;
    // Takes the filling file away again.
    void Free() const;

    // A fresh start of the progress store on `folder`.
    static void StartOn(const std::filesystem::path& folder);
    static void Stop();

    // Every file under `folder` but the filling one, by its path inside it: names and bytes.
    static std::map<std::string, std::string> Files(const std::filesystem::path& folder);

public:
    // Changes one character of the stored text under `key` behind the store's back (store closed).
    static void Tamper(const std::filesystem::path& folder, const std::string& key);

private:
    static void Empty(const std::filesystem::path& folder);
    std::filesystem::path Filler() const { return Tiny() / "filler"; }

    std::filesystem::path root_;
};

}  // namespace StorageTest
