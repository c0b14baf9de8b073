/*
 * Reads the tagged word lists from one JSON document and tells which tag a word carries. Load
 * checks the order of each list while reading it, builds the object, then looks up each word
 * through TagOf to prove that the lists share none. The lookups rely on that order. The
 * constructor does not check it, so a caller with its own vectors must pass them sorted by UTF-16
 * unit.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/WordList.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

// The order here is the order in which TagOf tries the lists. The enum values also index lists_,
// so they must match the constructor's argument order.
constexpr std::array tags{WordList::Tag::Answer, WordList::Tag::Bonus, WordList::Tag::Rejected};

// Sorted and free of repeats, so that the list can be searched as read.
std::vector<std::u16string> ReadList(const AssetJsonReader& reader)
{
    std::vector<std::u16string> words;
    const std::vector<AssetJsonReader> elements = reader.Elements();
    words.reserve(elements.size());
    for (const AssetJsonReader& element : elements) {
        std::u16string word = element.Text();
        // Comparing with the last word alone is enough: after "b", both "a" and a second "b" fail
        // the strict test.
        if (!words.empty() && !(words.back() < word))
            element.Fail("\"" + Engine::Text::ToUtf8(word) + "\" is out of UTF-16 order or repeated");
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

WordList::WordList(std::u16string language, std::vector<std::u16string> answer, std::vector<std::u16string> bonus,
                   std::vector<std::u16string> rejected)
    : language_(std::move(language)), lists_{std::move(answer), std::move(bonus), std::move(rejected)}
{
}

std::shared_ptr<const WordList> WordList::Load(const std::filesystem::path& file)
{
    const auto document = AssetJsonReader::ParseFile(file);
    const AssetJsonReader reader(file.string(), document);
    reader.ExpectMembers({"Language", "A", "B", "X"});
    std::array<std::vector<std::u16string>, 3> lists;
    for (const Tag tag : tags)
        lists[static_cast<size_t>(tag)] = ReadList(reader.Member(NameOf(tag)));
    auto list = std::make_shared<WordList>(reader.Member("Language").Text(), std::move(lists[0]), std::move(lists[1]),
                                           std::move(lists[2]));
    for (const Tag tag : tags) {
        for (const std::u16string& word : list->Words(tag)) {
            // TagOf stops at the first list that holds the word, so a word in A and B passes under
            // A and is caught under B.
            if (list->TagOf(word) != tag)
                reader.Member(NameOf(tag)).Fail("\"" + Engine::Text::ToUtf8(word) + "\" is in more than one list");
        }
    }
    return list;
}

std::optional<WordList::Tag> WordList::TagOf(std::u16string_view word) const
{
    for (const Tag tag : tags) {
        const std::vector<std::u16string>& list = Words(tag);
        // The transparent std::less<> compares the view with the stored strings directly, without
        // building a temporary string.
        if (std::binary_search(list.begin(), list.end(), word, std::less<>()))
            return tag;
    }
    return std::nullopt;
}

std::string_view WordList::NameOf(Tag tag)
{
    switch (tag) {
    case Tag::Answer: return "A";
    case Tag::Bonus: return "B";
    case Tag::Rejected: return "X";
    }
    return "";
}

}  // namespace Vyn::WordConnect
