#include "Render/FontLibrary.h"
#include "Render/FontMatchCache.h"
#include "WebTestSupport/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace RenderTests {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A system of fonts made for the test: a configuration file, a font folder with one file, and a
// matcher that answers from them and counts what it is asked.
class FontSystem {
public:
    FontSystem()
    {
        fs::create_directories(fonts);
        std::ofstream(configuration) << "<fontconfig/>";
        std::ofstream(font) << "a font";
        // In the past, so that a change made by the test is one whatever the clock's grain.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const fs::path& path : {configuration, font, fonts})
            fs::last_write_time(path, past);
    }

    // A start: a fresh cache on the kept file finds a pattern with an answer and one without;
    // returns how many fontconfig was asked.
    int AskedOnAStart()
    {
        const int before = asked;
        Render::FontMatchCache cache = Cache();
        EXPECT_EQ(cache.Find("Sans"), font.string());
        EXPECT_EQ(cache.Find("Missing"), "");
        return asked - before;
    }

    Render::FontMatchCache Cache()
    {
        const auto find = [this](const std::string& pattern) {
            ++asked;
            return pattern == "Sans" ? font.string() : std::string();
        };
        const auto sources = [this] { return std::vector<std::string>{configuration.string(), fonts.string()}; };
        return Render::FontMatchCache(kept, {find, sources});
    }

    WebTestSupport::TempFolder folder;
    const fs::path kept = fs::path(folder.path()) / "data" / "font-matches";
    const fs::path configuration = fs::path(folder.path()) / "fonts.conf";
    const fs::path fonts = fs::path(folder.path()) / "fonts";
    const fs::path font = fonts / "Sans.ttf";
    int asked = 0;
};

// Sets an environment variable for the scope, restoring what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FontMatchCacheTest, AnswersAreAskedOnceAndReusedByLaterStarts)
{
    FontSystem system;
    EXPECT_EQ(system.AskedOnAStart(), 2);
    EXPECT_TRUE(fs::exists(system.kept));
    EXPECT_EQ(system.AskedOnAStart(), 0);
    EXPECT_EQ(system.AskedOnAStart(), 0);

    // Within a run a pattern is asked once, whether or not it has an answer.
    Render::FontMatchCache cache = system.Cache();
    EXPECT_EQ(cache.Find("Serif"), "");
    EXPECT_EQ(cache.Find("Serif"), "");
    EXPECT_EQ(system.asked, 3);
}

TEST(FontMatchCacheTest, AChangedSystemIsNoticedAndTheAnswersAskedAnew)
{
    const std::vector<std::pair<std::string, std::function<void(FontSystem&)>>> changes{
        {"the answered font file rewritten", [](FontSystem& s) { std::ofstream(s.font) << "another, longer font"; }},
        {"the answered font file touched",
         [](FontSystem& s) { fs::last_write_time(s.font, fs::file_time_type::clock::now()); }},
        {"the answered font file removed", [](FontSystem& s) { fs::remove(s.font); }},
        {"a font added to a font folder", [](FontSystem& s) { std::ofstream(s.fonts / "Serif.ttf") << "a second font"; }},
        {"the configuration edited", [](FontSystem& s) { std::ofstream(s.configuration) << "<fontconfig><dir>/x</dir></fontconfig>"; }},
        {"the configuration removed", [](FontSystem& s) { fs::remove(s.configuration); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        FontSystem system;
        system.AskedOnAStart();
        make(system);
        EXPECT_EQ(system.AskedOnAStart(), 2);
        EXPECT_EQ(system.AskedOnAStart(), 0);  // kept anew for the changed system
    }

    FontSystem system;
    system.AskedOnAStart();
    {
        const ScopedVariable languages("FC_LANG", "vi");
        EXPECT_EQ(system.AskedOnAStart(), 2);
        EXPECT_EQ(system.AskedOnAStart(), 0);
    }
    EXPECT_EQ(system.AskedOnAStart(), 2);
}

TEST(FontMatchCacheTest, ADamagedFileIsIgnoredAndWrittenAnew)
{
    FontSystem written;
    written.AskedOnAStart();
    const std::string good = Contents(written.kept);
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"empty", ""},
        {"not ours", "garbage\n"},
        {"another version", "wordconnect font matches 0" + good.substr(good.find('\n'))},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a line of another kind", good + "font\tSans\n"},
        {"a stamp without its identity", good + "stamp\t/usr\n"},
        {"binary", std::string("\0\xff\x01wordconnect\0", 16)},
    };
    for (const auto& [damage, contents] : damaged) {
        SCOPED_TRACE(damage);
        FontSystem system;
        system.AskedOnAStart();
        std::ofstream(system.kept, std::ios::binary | std::ios::trunc) << contents;
        EXPECT_GE(system.AskedOnAStart(), 1);
        EXPECT_EQ(system.AskedOnAStart(), 0);
    }
}

TEST(FontMatchCacheTest, TheGamesFontsComeFromTheKeptAnswers)
{
    const WebTestSupport::TempFolder folder;
    const fs::path kept = fs::path(folder.path()) / "font-matches";
    const std::string regular = Render::FontLibrary(kept).defaultFamily()->FaceFor(U'a', Engine::FontStyle::Normal)->path();
    std::string text = Contents(kept);
    ASSERT_NE(text.find("\t" + regular + "\n"), std::string::npos) << text;

    // Point the kept answer at another font: a library made after it opens that one, fontconfig unasked.
    const std::string other = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(other));
    text.replace(text.find("\t" + regular + "\n") + 1, regular.size(), other);
    std::ofstream(kept, std::ios::trunc) << text;
    EXPECT_EQ(Render::FontLibrary(kept).defaultFamily()->FaceFor(U'a', Engine::FontStyle::Normal)->path(), other);
}

}  // namespace
}  // namespace RenderTests
