#pragma once

#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ScreenTests {

// A data folder of the test's own for the progress store (the coins and hint buttons read it),
// removed afterwards; never the user's.
class ScratchData {
public:
    ScratchData()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "test-scratch" / "Screen" /
                (test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("benchmark"));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        Korvel::WordConnect::ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath(path_);
    }
    ~ScratchData()
    {
        Korvel::WordConnect::ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace ScreenTests
