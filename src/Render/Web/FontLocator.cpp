/*
 * Answers font lookups from a fixed table: the family name before the first colon picks an entry,
 * and the weight and slant in the rest pick one of its files. An unknown family or an absent file
 * gives an empty string.
 */
#include "Render/FontLocator.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace Render {
namespace {

// The page bundles these files (tools/web/bundle_fonts.py); fontconfig's part is a table here.
constexpr const char* fontsFolder = "/fonts/";

struct BundledFamily {
    std::string_view name;
    std::array<const char*, 4> files;  // regular, bold, italic, bold italic
};

constexpr std::array<BundledFamily, 3> families{{
    {"Noto Sans", {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"}},
    {"Noto Color Emoji", {"NotoColorEmoji.ttf", "NotoColorEmoji.ttf", "NotoColorEmoji.ttf", "NotoColorEmoji.ttf"}},
    {"DejaVu Sans", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}},
}};

}  // namespace

std::string FontLocator::Find(const std::string& pattern)
{
    const std::string_view wanted(pattern);
    // Without a colon, find gives npos and substr takes the whole pattern as the name.
    const std::string_view name = wanted.substr(0, wanted.find(':'));
    const bool bold = wanted.find(":weight=bold") != std::string_view::npos;
    const bool italic = wanted.find(":slant=italic") != std::string_view::npos;
    for (const BundledFamily& family : families) {
        if (family.name != name)
            continue;
        // Bold adds 1 and italic adds 2, matching the order of `files`: "DejaVu
        // Sans:weight=bold:slant=italic" gives index 3, DejaVuSans-Bold.ttf.
        const std::string file = std::string(fontsFolder) + family.files[(bold ? 1 : 0) + (italic ? 2 : 0)];
        return std::filesystem::exists(file) ? file : std::string();
    }
    return {};
}

std::vector<std::string> FontLocator::Sources() { return {fontsFolder}; }

}  // namespace Render
