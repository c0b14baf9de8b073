/*
 * Checks the clue bank from two sides. The shipped asset is compared entry by entry with the
 * tab-separated source list, and small malformed banks are written to a scratch folder and loaded
 * to see which file, field and problem the thrown error reports.
 */
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/DataScripts/ClueBank.h"
#include "WordConnect/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;

// The entries of tools/levels/clues.tsv: word, tab, clue; # starts a comment.
std::vector<std::pair<std::string, std::string>> SourceBank()
{
    std::ifstream source(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "tools/levels/clues.tsv");
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::string line; std::getline(source, line);) {
        const size_t tab = line.find('\t');
        // Splits at the first tab, so a later tab stays in the clue: in "ai", tab, "a" the tab is
        // at 2, giving "ai" and "a".
        if (!line.empty() && line[0] != '#' && tab != std::string::npos)
            entries.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return entries;
}

TEST(ClueBankTest, TheShippedAssetHoldsEveryClueOfTheSourceBank)
{
    const auto bank = ClueBank::Load(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets" / ClueBank::RelativePath);
    const auto source = SourceBank();
    // A source that can't be opened yields no entries, and the loop below would then pass without
    // comparing anything.
    ASSERT_GT(source.size(), 1000u);
    // Together with the loop below, equal sizes rule out extra entries in the asset, as long as
    // the source words are distinct.
    EXPECT_EQ(bank->Size(), source.size());
    EXPECT_EQ(bank->Language(), u"vi");
    for (const auto& [word, clue] : source)
        EXPECT_EQ(bank->ClueOf(Engine::Text::ToUtf16(word)), Engine::Text::ToUtf16(clue)) << word;
    EXPECT_EQ(bank->ClueOf(u"không có"), std::nullopt);
}

TEST(ClueBankTest, AMalformedBankNamesTheEntryAndWhatIsWrong)
{
    struct Case {
        std::string text;
        std::string field;
        std::string problem;
    };
    const std::vector<Case> cases{
        {R"({"Language": "vi", "Clues": [{"Word": "ai", "Clue": "a"}, {"Word": "ai", "Clue": "b"}]})", "Clues[1]",
         "\"ai\" has a clue already"},
        {R"({"Language": "vi", "Clues": [{"Word": "ai", "Clue": ""}]})", "Clues[0]", "needs a word and a clue"},
        {R"({"Language": "vi", "Clues": [{"Word": "", "Clue": "a"}]})", "Clues[0]", "needs a word and a clue"},
        {R"({"Language": "vi", "Clues": [{"Word": "ai", "Hint": "a"}]})", "Clues[0]", ""},
        {R"({"Language": "vi"})", "Clues", ""},
        {R"({"Language": "vi", "Clues": {"ai": "a"}})", "Clues", ""},
    };
    TempFolder folder;
    for (const Case& test : cases) {
        const auto file = folder.Write("vi-clues.json", test.text);
        try {
            ClueBank::Load(file);
            ADD_FAILURE() << "loaded " << test.text;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.File(), file.string()) << test.text;
            // A prefix test: "Clues[0]" also accepts a field deeper inside that entry.
            EXPECT_EQ(error.Field().rfind(test.field, 0), 0u) << error.what();
            // Cases with an empty problem check only the field, not the wording.
            if (!test.problem.empty()) {
                EXPECT_EQ(error.Problem(), test.problem) << error.what();
            }
        }
    }
}

}  // namespace
}  // namespace Vyn::WordConnect
