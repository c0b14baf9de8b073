/*
 * Prints one level as text on stdout. Run loads the level through the library of its own assets
 * folder and takes the answer words out of the word vectors once. The grid is then built from the
 * vectors, the wheel and the bonus words from those answers. The helpers assemble UTF-16 text and
 * turn it into UTF-8 just before it is returned or added to the output.
 */
#include "ShowCommand.h"

#include "ArgumentParser.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/BonusWords.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"
#include "WordConnect/Runtime/Scripts/WheelLetters.h"

#include <filesystem>
#include <iostream>

namespace Vyn::WordConnect::Author {
namespace {

std::u16string Displayed(char16_t cell)
{
    // An empty cell (0) and a '$' cell both show as a dot, so a row of c, 0, a reads "C.A" and the
    // columns stay aligned.
    return cell == u'\0' || cell == u'$' ? u"." : Engine::Text::ToUpper(std::u16string(1, cell));
}

// Rows from the top, as the grid is shown.
std::string GridText(const LetterGrid& grid)
{
    std::string text;
    // Row 0 is the bottom one, so a grid of height 3 is read as y = 2, 1, 0. A height of 0 starts
    // at -1 and gives an empty text.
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

// The words the game counts as the level's bonus words, from the word list of its assets folder.
std::string BonusWordsText(AssetLibrary& library, const std::vector<std::u16string>& answers)
{
    // A missing word list becomes part of the output instead of an exception, so the level is
    // still shown and the status stays 0.
    const auto wordList = library.FindWordList();
    if (!wordList)
        return "Bonus words: no word list at " + (library.Root() / WordList::RelativePath).string();
    const std::vector<std::u16string> words = BonusWords(wordList, answers).All();
    std::u16string text;
    for (const std::u16string& word : words)
        text += u" " + word;
    return "Bonus words (" + std::to_string(words.size()) + "):" + Engine::Text::ToUtf8(text);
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
    std::cout << Engine::Text::ToUtf8(level->GameName()) << "\n"
              << GridText(CrosswordLetterGrid::Build(layout)) << WheelText(WheelLetters::FromWords(answers)) << "\n"
              << "Maximum score: " << level->MaximumScore(static_cast<int64_t>(layout.size())) << "\n"
              << BonusWordsText(library, answers) << "\n";
    return 0;
}

}  // namespace Vyn::WordConnect::Author
