/*
 * Turns marked-up text into a flat list of characters, each holding an index into a table of
 * distinct styles. Parse scans from left to right; at a '<' it has ReadTag split the tag and
 * ApplyTag update the list of open tags, then StyleOf rebuilds the current look by replaying that
 * list over the base style. Rebuilding means that closing a tag brings back what the outer tags
 * had set, with no undo data. A tag that fails at either step comes out as plain characters.
 */
#include "Engine/UI/RichText.h"

#include "Engine/Core/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Engine {
namespace {

// Counts the characters between the brackets: a body of 64 is still read as a tag, one of 65 is
// plain text.
constexpr size_t maxTagLength = 64;

// A tag split into parts: the name is lower-cased and has no slash, the value has its quotes
// removed. Open tags are kept whole in this form so that StyleOf can apply them again.
struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

std::optional<Tag> ReadTag(std::u32string_view body)
{
    Tag tag;
    std::string text;
    for (char32_t c : body) {
        // Refusing everything outside ASCII keeps the narrowing to char below lossless.
        if (c >= 0x80)
            return std::nullopt;
        text.push_back(static_cast<char>(c));
    }
    if (!text.empty() && text.front() == '/') {
        tag.closing = true;
        text.erase(0, 1);
    }
    const size_t equals = text.find('=');
    // Without an '=' the search gives npos and substr takes the whole text. So "/Size" becomes a
    // closing tag named "size", and "color='#F00'" gives the name "color" and the value "#F00".
    tag.name = text.substr(0, equals);
    std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (equals != std::string::npos) {
        tag.value = text.substr(equals + 1);
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\''))
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    return tag;
}

bool ParseFloat(std::string_view text, float& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = Engine::FloatChars::FromChars(text.data(), end, out);
    // The number must fill the whole text: "12px" stops at the 'p' and is refused.
    return error == std::errc() && ptr == end;
}

// Each accepted form writes all three size fields, so an inner size tag replaces an outer one
// instead of adding to it. "20" sets the absolute size, "150%" a scale of 1.5, "+4" and "-4" an
// offset. A refused value leaves the style untouched.
bool ApplySize(const std::string& value, RichTextStyle& style)
{
    if (value.empty())
        return false;
    float number = 0.0f;
    if (value.back() == '%') {
        if (!ParseFloat(std::string_view(value).substr(0, value.size() - 1), number))
            return false;
        // Clearing the absolute size makes a percentage refer to the base size, not to an
        // enclosing tag: at base size 30, "50%" inside "20" gives 15.
        style.absoluteSize = 0.0f;
        style.sizeScale = number / 100.0f;
        style.sizeOffset = 0.0f;
        return true;
    }
    const bool relative = value.front() == '+' || value.front() == '-';
    // Only the plus sign is skipped; a minus stays in the text so that the parsed offset comes out
    // negative.
    if (!ParseFloat(std::string_view(value).substr(value.front() == '+' ? 1 : 0), number))
        return false;
    style.absoluteSize = relative ? 0.0f : number;
    style.sizeScale = 1.0f;
    style.sizeOffset = relative ? number : 0.0f;
    return true;
}

// Expects the lower-case name that ReadTag produces and returns 0 for the rest. "br" is not listed
// because Parse handles it before the open tags are touched.
char KindOf(const std::string& name)
{
    if (name == "b") return 'b';
    if (name == "i") return 'i';
    if (name == "color") return 'c';
    if (name == "size") return 's';
    return 0;
}

// Applies an opening tag to a style; false when its value is not understood.
bool ApplyOpening(const Tag& tag, RichTextStyle& style)
{
    switch (KindOf(tag.name)) {
    case 'b': style.bold = true; return true;
    case 'i': style.italic = true; return true;
    case 'c':
        if (!RichText::ParseColor(tag.value, style.color))
            return false;
        style.hasColor = true;
        return true;
    case 's': return ApplySize(tag.value, style);
    default: return false;
    }
}

// Replays the tags from outermost to innermost, so the inner one wins where two set the same
// field. The results can be ignored because ApplyTag has already tried each tag before storing it.
RichTextStyle StyleOf(const RichTextStyle& base, const std::vector<Tag>& opened)
{
    RichTextStyle style = base;
    for (const Tag& tag : opened)
        ApplyOpening(tag, style);
    return style;
}

// Opens or closes a tag; false when the tag is not one we understand (it is then shown as text).
bool ApplyTag(const Tag& tag, std::vector<Tag>& opened)
{
    const char kind = KindOf(tag.name);
    if (kind == 0)
        return false;
    if (tag.closing) {
        // Closes the innermost open tag of its kind; a stray closing tag changes nothing.
        auto it = std::find_if(opened.rbegin(), opened.rend(), [kind](const Tag& t) { return KindOf(t.name) == kind; });
        // The base of a reverse iterator lies one past its element, hence the step by one before
        // converting. Tags need not nest: in "<b><i></b>" the bold tag is removed and the italic
        // one stays open.
        if (it != opened.rend())
            opened.erase(std::next(it).base());
        // Also true when nothing was open, so a stray closing tag vanishes from the output instead
        // of being shown.
        return true;
    }
    // Tries the tag on a throwaway style first, so that one with a bad value, such as <size=abc>,
    // never reaches the open list.
    RichTextStyle probe;
    if (!ApplyOpening(tag, probe))
        return false;
    opened.push_back(tag);
    return true;
}

// Finds an equal style or appends a new one, so text that returns to an earlier look reuses its
// index: "a<b>b</b>c" in a plain base style gets the indices 0, 1, 0.
uint16_t StyleIndex(const RichTextStyle& style, std::vector<RichTextStyle>& styles)
{
    auto it = std::find(styles.begin(), styles.end(), style);
    if (it != styles.end())
        return static_cast<uint16_t>(it - styles.begin());
    styles.push_back(style);
    return static_cast<uint16_t>(styles.size() - 1);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

FontStyle RichTextStyle::fontStyle() const
{
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

// Colour names must match in exact case, since ReadTag lower-cases the tag's name but not its
// value. The output is written only on success.
bool RichText::ParseColor(std::string_view value, Color& out)
{
    static const std::pair<std::string_view, Color> named[] = {
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},   {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    for (const auto& [name, color] : named) {
        if (value == name) {
            out = color;
            return true;
        }
    }
    if (value.empty() || value.front() != '#')
        return false;
    const std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8)
        return false;
    // Alpha starts at 1 and stays there for the three- and six-digit forms, which fill only the
    // first three channels.
    float channels[4] = {1, 1, 1, 1};
    const size_t digits = hex.size() == 3 ? 1 : 2;
    for (size_t i = 0; i * digits < hex.size(); ++i) {
        int v = 0;
        for (size_t k = 0; k < digits; ++k) {
            const int d = HexDigit(hex[i * digits + k]);
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        // Multiplying by 17 repeats a single hex digit: F becomes 255 and 8 becomes 136, the same
        // as FF and 88.
        channels[i] = digits == 1 ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void RichText::Parse(std::u32string_view text, bool richText, FontStyle baseStyle, std::vector<StyledChar>& chars,
                     std::vector<RichTextStyle>& styles)
{
    chars.clear();
    styles.clear();
    RichTextStyle base;
    base.bold = baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldAndItalic;
    base.italic = baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldAndItalic;
    std::vector<Tag> opened;
    // The base style is entered first, so index 0 is the untagged look even when the text is
    // empty.
    uint16_t current = StyleIndex(base, styles);

    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == U'<') {
            // If the tag is refused, only this '<' is emitted and the scan goes on with the next
            // character. In "<<b>" the first bracket is therefore shown and the bold tag after it
            // still works.
            const size_t close = text.find(U'>', i + 1);
            if (close != std::u32string_view::npos && close - i - 1 <= maxTagLength) {
                const auto tag = ReadTag(text.substr(i + 1, close - i - 1));
                if (tag && tag->name == "br" && !tag->closing) {
                    chars.push_back({U'\n', current});
                    // Stops on the '>' itself; the loop's increment then steps past it.
                    i = close;
                    continue;
                }
                if (tag && ApplyTag(*tag, opened)) {
                    current = StyleIndex(StyleOf(base, opened), styles);
                    i = close;
                    continue;
                }
            }
        }
        chars.push_back({text[i], current});
    }
}

}  // namespace Engine
