/*
 * Reads the chapter list into records and spreads chapter names over level numbers. Each chapter
 * is checked on its own, and the first problem ends the load.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/ChapterFile.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

LevelChapter ReadChapter(const AssetJsonReader& reader)
{
    // ColorTheme is listed so that files may hold it, but its value is not read here.
    reader.ExpectMembers({"Name", "FirstLevel", "LastLevel", "ColorTheme"});
    LevelChapter chapter;
    const AssetJsonReader name = reader.Member("Name");
    chapter.Name = Engine::Text::ToUtf8(name.Text());
    if (Engine::Text::IsBlank(chapter.Name))
        name.Fail("is empty");
    chapter.FirstLevel = reader.Member("FirstLevel").Int();
    const AssetJsonReader last = reader.Member("LastLevel");
    chapter.LastLevel = last.Int();
    // A chapter from 5 to 5 is one level long and passes; 0 to 5 and 6 to 5 fail. The lower bound
    // of 1 also keeps the index level - 1 in NamesByLevel from going below zero.
    if (chapter.FirstLevel < 1 || chapter.LastLevel < chapter.FirstLevel)
        last.Fail("the chapter must run from a level 1 or above to a level at or after its first");
    return chapter;
}

}  // namespace

std::vector<LevelChapter> ChapterFile::Load(const std::filesystem::path& file)
{
    const auto document = AssetJsonReader::ParseFile(file);
    const AssetJsonReader reader(file.string(), document);
    reader.ExpectMembers({"Chapters"});
    std::vector<LevelChapter> chapters;
    for (const AssetJsonReader& element : reader.Member("Chapters").Elements())
        chapters.push_back(ReadChapter(element));
    return chapters;
}

std::vector<std::string> ChapterFile::NamesByLevel(const std::vector<LevelChapter>& chapters, int levelCount)
{
    std::vector<std::string> names(static_cast<size_t>(std::max(levelCount, 0)));
    for (const LevelChapter& chapter : chapters) {
        // A range is cut at levelCount: levels 8 to 12 with a count of 10 fill positions 7 to 9.
        // Where chapters overlap, the later one in the list overwrites the name.
        for (int level = chapter.FirstLevel; level <= std::min(chapter.LastLevel, levelCount); ++level)
            names[static_cast<size_t>(level - 1)] = chapter.Name;
    }
    return names;
}

}  // namespace Vyn::WordConnect
