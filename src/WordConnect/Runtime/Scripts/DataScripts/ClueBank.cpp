/*
 * Reads clues from a JSON file into a map and looks them up by word. Load checks the members and
 * each entry before it builds the bank, so a file with a bad entry yields no bank at all.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/ClueBank.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"

namespace Vyn::WordConnect {

ClueBank::ClueBank(std::u16string language, std::map<std::u16string, std::u16string, std::less<>> clues)
    : language_(std::move(language)), clues_(std::move(clues))
{
}

std::shared_ptr<const ClueBank> ClueBank::Load(const std::filesystem::path& file)
{
    const auto document = AssetJsonReader::ParseFile(file);
    const AssetJsonReader reader(file.string(), document);
    reader.ExpectMembers({"Language", "Clues"});
    std::map<std::u16string, std::u16string, std::less<>> clues;
    for (const AssetJsonReader& entry : reader.Member("Clues").Elements()) {
        entry.ExpectMembers({"Word", "Clue"});
        std::u16string word = entry.Member("Word").Text();
        std::u16string clue = entry.Member("Clue").Text();
        if (word.empty() || clue.empty())
            entry.Fail("needs a word and a clue");
        // Taken before emplace, which may move the word away even when the insertion fails; the
        // message below still needs it.
        const std::string name = Engine::Text::ToUtf8(word);
        if (!clues.emplace(std::move(word), std::move(clue)).second)
            entry.Fail("\"" + name + "\" has a clue already");
    }
    return std::make_shared<ClueBank>(reader.Member("Language").Text(), std::move(clues));
}

std::optional<std::u16string> ClueBank::ClueOf(std::u16string_view word) const
{
    // The map's transparent comparison lets a string view be looked up without building a string.
    // Case and accents must match exactly.
    const auto found = clues_.find(word);
    if (found == clues_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace Vyn::WordConnect
