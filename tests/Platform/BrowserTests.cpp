/*
 * Opens addresses through a shell script that takes the place of the desktop's opener and writes
 * down its arguments, so the tests can see just what a started program receives. An accepted
 * address must arrive as a single unchanged argument, and a refused one makes OpenURL return
 * false.
 */
#include "Platform/Browser.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

class BrowserOpenTest : public ::testing::Test {
protected:
    BrowserOpenTest()
    {
        // The opener stand-in writes the arguments it was given, one a line.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << record << ".part\nmv "
                              << record << ".part " << record << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        Platform::Browser::SetOpener(opener);
    }
    // The opener is shared static state, so it goes back to xdg-open for whatever runs next.
    ~BrowserOpenTest() override { Platform::Browser::SetOpener("xdg-open"); }

    std::string Recorded()
    {
        // The opener may still be running when OpenURL returns. The script renames the finished
        // file into place, so once the file exists it is complete; after 10 s without it the
        // result is an empty string.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::stringstream text;
        text << std::ifstream(record).rdbuf();
        return text.str();
    }

    // Declared first, as the two paths below are built from it.
    TestSupport::TempFolder folder;
    std::string opener = (folder / "opener").string();
    std::string record = (folder / "opened").string();
};

TEST_F(BrowserOpenTest, AddressReachesTheOpenerAsOneLiteralArgument)
{
    // A shell would run the parts in $( ) and backquotes and split at ; and &, so a shell that
    // read this text as code would change the recorded argument or create the file pwned.
    const std::string url = "https://korvel.example/?a=$(touch${IFS}" + folder.Path().string() + "/pwned);b=`id`&c='x'";
    ASSERT_TRUE(Platform::Browser::OpenURL(url));
    EXPECT_EQ(Recorded(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST_F(BrowserOpenTest, NonHttpsAddressStartsNothing)
{
    EXPECT_FALSE(Platform::Browser::OpenURL("http://korvel.example/"));
    EXPECT_FALSE(Platform::Browser::OpenURL("https://korvel.example/ --flag"));
}

}  // namespace
