#include "ShowCommand.h"

#include "ArgumentParser.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetJsonReader.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

namespace Vyn::WordConnect::Author {
namespace {

std::u16string Displayed(char16_t cell)
{
    return cell == u'\0' || cell == u'$' ? u"." : Engine::Text::ToUpper(std::u16string(1, cell));
}

// Rows from the top, as the grid is shown.
std::string GridText(const LetterGrid& grid)
{
    std::string text;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        std::u16string row;
        for (int x = 0; x < grid.Width(); ++x)
            row += Displayed(grid.At(x, y));
        text += Engine::Text::ToUtf8(row) + "\n";
    }
    return text;
}

std::vector<std::u16string> AnswersOf(const std::vector<WordVector>& layout)
{
    std::vector<std::u16string> words;
    for (const WordVector& vector : layout)
        words.push_back(vector.WordHintPair->Word);
    return words;
}

std::string WheelText(const std::vector<char16_t>& wheel)
{
    std::u16string text = u"Wheel:";
    for (char16_t letter : wheel)
        text += u" " + Engine::Text::ToUpper(std::u16string(1, letter));
    return Engine::Text::ToUtf8(text);
}

// The words a player may spell beside the answers: answer and bonus words of the word list (tags
// A and B) of two letters or more whose letters the wheel holds, each as often as it is needed.
std::string BonusText(const std::filesystem::path& wordList, const std::vector<char16_t>& wheel,
                      const std::vector<std::u16string>& answers)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(wordList, error))
        return "Bonus words: no word list at " + wordList.string();
    std::map<char16_t, int> buttons;
    for (char16_t letter : wheel)
        ++buttons[letter];
    const auto spellable = [&](const std::u16string& word) {
        std::map<char16_t, int> need;
        for (char16_t letter : word)
            ++need[letter];
        return std::all_of(need.begin(), need.end(), [&](const auto& entry) { return buttons[entry.first] >= entry.second; });
    };
    const auto document = AssetJsonReader::ParseFile(wordList);
    const AssetJsonReader reader(wordList.string(), document);
    std::vector<std::u16string> bonus;
    for (const char* tag : {"A", "B"}) {
        for (const AssetJsonReader& entry : reader.Member(tag).Elements()) {
            const std::u16string word = entry.Text();
            if (word.size() >= 2 && spellable(word) && std::find(answers.begin(), answers.end(), word) == answers.end())
                bonus.push_back(word);
        }
    }
    std::sort(bonus.begin(), bonus.end());
    std::u16string text = u"Bonus words (" + Engine::Text::ToUtf16(std::to_string(bonus.size())) + u"):";
    for (const std::u16string& word : bonus)
        text += u" " + word;
    return Engine::Text::ToUtf8(text);
}

}  // namespace

int ShowCommand::Run(const std::vector<std::string>& arguments)
{
    const ArgumentParser parser(arguments, {}, {});
    const std::filesystem::path file = parser.SinglePositional("level file");
    AssetLibrary library = AssetLibrary::ForLevelFile(file);
    const auto level = library.LoadLevel(file);
    const auto& layout = level->WordVectors();
    const std::vector<std::u16string> answers = AnswersOf(layout);
    const std::vector<char16_t> wheel = WordConnectManager::GetAllLettersFromWords(answers);
    std::cout << Engine::Text::ToUtf8(level->GameName()) << "\n"
              << GridText(CrosswordLetterGrid::Build(layout)) << WheelText(wheel) << "\n"
              << "Maximum score: " << level->MaximumScore(static_cast<int64_t>(layout.size())) << "\n"
              << BonusText(library.Root() / "Words" / "vi-words.json", wheel, answers) << "\n";
    return 0;
}

}  // namespace Vyn::WordConnect::Author
