/*
 * Gives a running test its own scratch directory, named after its suite and test, with helpers to
 * write and read files in it. The directory is emptied on construction and deleted on destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Vyn::WordConnect::Testing {

// A fresh folder under the build tree for one test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        // Null when no test is running, so create the folder in a test or its fixture, not as a
        // global.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "test-scratch" / "WordConnect"
            / (std::string(test->test_suite_name()) + "." + test->name());
        // Clears what a run that ended early may have left behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const
    {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::string Read(const std::filesystem::path& relative) const
    {
        std::ifstream stream(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace Vyn::WordConnect::Testing
