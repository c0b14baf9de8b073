/*
 * Converts between theme files and colour themes. One table pairs each JSON name with a ColorTheme
 * member and drives the check for unknown members, the reading and the writing, so the three stay
 * in step. Colours are floats from 0 to 1 in memory and eight bits per channel in the file, so
 * saving rounds them.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/ThemeFile.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonWriter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace Vyn::WordConnect {
namespace {

using ColorField = std::pair<const char*, Engine::Color ColorTheme::*>;

// A new colour needs a row here and a larger count; a count above the number of rows would leave a
// null name at the end. Each row is also a colour that theme files must supply, and the row order
// is the order in saved files.
constexpr std::array<ColorField, 13> colorFields{{
    {"BackgroundColor", &ColorTheme::BackgroundColor},
    {"BackgroundGradientColor", &ColorTheme::BackgroundGradientColor},
    {"BackgroundElementsColor", &ColorTheme::BackgroundElementsColor},
    {"HighlightColor", &ColorTheme::HighlightColor},
    {"LightHighlightColor", &ColorTheme::LightHighlightColor},
    {"LetterInputLetterColor", &ColorTheme::LetterInputLetterColor},
    {"HintButtonColor", &ColorTheme::HintButtonColor},
    {"LightHintButtonColor", &ColorTheme::LightHintButtonColor},
    {"FoundTileColor", &ColorTheme::FoundTileColor},
    {"FoundTileLetterColor", &ColorTheme::FoundTileLetterColor},
    {"HintedTileColor", &ColorTheme::HintedTileColor},
    {"HintedTileLetterColor", &ColorTheme::HintedTileLetterColor},
    {"RegularTileColor", &ColorTheme::RegularTileColor},
}};

std::optional<int> HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Engine::Color> ParseColor(const std::u16string& text)
{
    // The two allowed lengths leave 6 or 8 digits after the '#', so the loop below always finds a
    // second digit at i * 2 + 2.
    if ((text.size() != 7 && text.size() != 9) || text[0] != u'#')
        return std::nullopt;
    // Alpha starts at 1, so the six-digit form, which fills only three channels, is opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const auto high = HexDigit(text[i * 2 + 1]);
        const auto low = HexDigit(text[i * 2 + 2]);
        if (!high || !low)
            return std::nullopt;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string FormatColor(const Engine::Color& color)
{
    // Clamping keeps each channel to two hex digits, and fmax turns a NaN into 0. Rounding to
    // nearest brings a parsed byte back unchanged, where truncation could lose one.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f)); };
    // Room for '#', eight digits and the closing NUL.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

void ExpectKnownMembers(const AssetJsonReader& reader)
{
    std::vector<std::string_view> known{"Name"};
    for (const auto& field : colorFields)
        known.emplace_back(field.first);
    reader.ExpectMembers(known);
}

// Levels name their theme by its file; a different "Name" would make the reference ambiguous.
void CheckName(const AssetJsonReader& reader, const std::string& fileName)
{
    // The name may be left out; if present it must match the file stem exactly, including case.
    if (reader.Has("Name") && Engine::Text::ToUtf8(reader.Member("Name").Text()) != fileName)
        reader.Member("Name").Fail("differs from the file name \"" + fileName + "\"");
}

}  // namespace

std::shared_ptr<ColorTheme> ThemeFile::Load(const std::filesystem::path& file)
{
    const auto document = AssetJsonReader::ParseFile(file);
    const AssetJsonReader reader(file.string(), document);
    ExpectKnownMembers(reader);
    auto theme = std::make_shared<ColorTheme>();
    theme->AssetName = file.stem().string();
    CheckName(reader, theme->AssetName);
    for (const auto& [name, member] : colorFields) {
        // No fallback is supplied, so a theme has to define every colour in the table.
        const AssetJsonReader field = reader.Member(name);
        const auto color = ParseColor(field.Text());
        if (!color)
            field.Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        (*theme).*member = *color;
    }
    return theme;
}

std::string ThemeFile::ToJson(const ColorTheme& theme)
{
    AssetJsonWriter::Json document = AssetJsonWriter::Json::object();
    // The name written is AssetName, not the stem of the target file, so a theme saved under
    // another file name needs AssetName changed first or CheckName rejects it on loading.
    document["Name"] = theme.AssetName;
    // Colours are written with alpha even if they were read without it: "#FF8000" comes back as
    // "#FF8000FF".
    for (const auto& [name, member] : colorFields)
        document[name] = FormatColor(theme.*member);
    return AssetJsonWriter::Format(document);
}

void ThemeFile::Save(const std::filesystem::path& file, const ColorTheme& theme)
{
    AssetJsonWriter::Save(file, ToJson(theme));
}

}  // namespace Vyn::WordConnect
