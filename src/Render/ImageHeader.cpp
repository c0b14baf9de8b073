/*
 * Finds an image's kind and declared size from its raw bytes, without decoding. DeclaredSize tries
 * the PNG signature first, then looks for an SVG root tag, and hands over to the matching reader.
 * The SVG path cuts out the root's opening tag, picks attributes from it and converts their
 * lengths to CSS pixels. The text helpers return views into the caller's bytes, so those must
 * outlive them. Whatever cannot be read plainly gives no size rather than a guess.
 */
#include "Render/ImageHeader.h"

#include "Engine/Core/FloatChars.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace Render {
namespace {

constexpr std::string_view pngSignature{"\x89PNG\r\n\x1a\n", 8};
// Where an SVG root element may start: after an XML declaration, comments or a doctype.
constexpr size_t svgSearchBytes = 4096;

// The caller makes sure that four bytes exist from `at`. The bytes 00 00 01 00 give 256; the
// unsigned cast keeps bytes from 0x80 up from turning negative and spoiling the higher bits.
uint32_t BigEndian32(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The root element's opening tag, "<svg ... >".
std::string_view SvgRoot(std::string_view bytes)
{
    // Only the start of the tag must lie within this head; its closing '>' is searched for in all
    // the bytes.
    const std::string_view head = bytes.substr(0, svgSearchBytes);
    for (size_t at = head.find("<svg"); at != std::string_view::npos; at = head.find("<svg", at + 1)) {
        const size_t after = at + 4;
        // The character after the name must end it, so a longer name such as "<svgfoo" is passed
        // over and the search goes on.
        if (after < bytes.size() && (std::isspace(static_cast<unsigned char>(bytes[after])) || bytes[after] == '>')) {
            const size_t end = bytes.find('>', after);
            return end == std::string_view::npos ? std::string_view{} : bytes.substr(at, end - at);
        }
    }
    return {};
}

// The value of a quoted attribute, without its quotes: width = "40px" gives 40px. None when the
// name is absent or its value is not properly quoted.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so "width" is not found inside "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])))
            continue;
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// A length in CSS pixels (96 per inch); none for relative units (%, em, ex).
std::optional<double> Length(std::string_view text)
{
    text = Trim(text);
    double value = 0;
    const auto [end, error] = Engine::FloatChars::FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    // What follows the number is the unit, and it must equal a table entry exactly. "12pt" gives
    // 12 x 96 / 72 = 16 pixels; "50%" leaves "%", which is not in the table, so there is no
    // length.
    const std::string_view unit = Trim(text.substr(static_cast<size_t>(end - text.data())));
    static constexpr std::array<std::pair<std::string_view, double>, 7> units{{
        {"", 1.0}, {"px", 1.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0},
    }};
    for (const auto& [name, pixels] : units) {
        if (unit == name)
            return value * pixels;
    }
    return std::nullopt;
}

// The width and height of "min-x min-y width height".
std::optional<ImageHeader::Size> ViewBoxSize(std::string_view text)
{
    // "0 0 24 16" gives 24 x 16: the first two numbers are parsed only to get past them. Spaces
    // and commas both separate, and one number that does not parse means no size.
    std::array<double, 4> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (double& number : numbers) {
        while (at < end && (std::isspace(static_cast<unsigned char>(*at)) || *at == ','))
            ++at;
        const auto [next, error] = Engine::FloatChars::FromChars(at, end, number);
        if (error != std::errc())
            return std::nullopt;
        at = next;
    }
    return ImageHeader::Size{numbers[2], numbers[3]};
}

}  // namespace

// substr clips to what is there, so input shorter than the signature compares unequal.
bool ImageHeader::IsPng(std::string_view bytes) { return bytes.substr(0, pngSignature.size()) == pngSignature; }

bool ImageHeader::IsSvg(std::string_view bytes) { return !SvgRoot(bytes).empty(); }

std::optional<ImageHeader::Size> ImageHeader::DeclaredSize(std::string_view bytes)
{
    if (IsPng(bytes))
        return PngSize(bytes);
    if (IsSvg(bytes))
        return SvgSize(bytes);
    return std::nullopt;
}

std::optional<ImageHeader::Size> ImageHeader::PngSize(std::string_view bytes)
{
    // The signature, then the header chunk: length, "IHDR", width, height (big-endian).
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // The signature takes bytes 0 to 7, the chunk length 8 to 11 and the type 12 to 15, which puts
    // the width at 16 and the height at 20. The check for 24 bytes covers the last one read, 23.
    return Size{static_cast<double>(BigEndian32(bytes, 16)), static_cast<double>(BigEndian32(bytes, 20))};
}

std::optional<ImageHeader::Size> ImageHeader::SvgSize(std::string_view bytes)
{
    const std::string_view root = SvgRoot(bytes);
    const auto width = Attribute(root, "width");
    const auto height = Attribute(root, "height");
    if (width && height) {
        const auto w = Length(*width);
        const auto h = Length(*height);
        if (w && h)
            return Size{*w, *h};
        // Both attributes are present but one has no absolute length, such as "100%": the view box
        // is not used in its place.
        return std::nullopt;
    }
    // The view box counts only when both attributes are absent; one alone gives no size.
    if (!width && !height) {
        if (const auto viewBox = Attribute(root, "viewBox"))
            return ViewBoxSize(*viewBox);
    }
    return std::nullopt;
}

}  // namespace Render
