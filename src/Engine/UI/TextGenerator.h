#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/FontMetrics.h"
#include "Engine/UI/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextOverflow { Overflow, Ellipsis, Masking, Truncate };

// Everything that decides where a text's characters go. Spacings are in hundredths of an em.
struct TextSettings {
    const FontMetrics* metrics = nullptr;
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrapping = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    bool rightToLeft = false;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float lineSpacing = 0.0f;
    float paragraphSpacing = 0.0f;
    bool autoSize = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;

    bool operator==(const TextSettings&) const = default;
};

// A laid-out text in the coordinates of the rectangle it was laid out in.
struct TextLayout {
    struct Span {
        std::string text;  // UTF-8, one style, one line
        float x = 0.0f;
        float baseline = 0.0f;
        float width = 0.0f;
        float size = 0.0f;
        FontStyle style = FontStyle::Normal;
        bool hasColor = false;  // a <color> tag; else the label's colour
        Color color;
        float ascent = 0.0f;
        float descent = 0.0f;
    };
    struct Line {
        float baseline = 0.0f;
        float width = 0.0f;  // without trailing spaces
        float ascent = 0.0f;
        float descent = 0.0f;
        int firstGlyph = 0;
        int glyphCount = 0;
    };
    // One per shown character (tags removed), in text order; line −1 when cut off.
    struct Glyph {
        float x = 0.0f;
        float advance = 0.0f;
        int line = -1;
    };

    std::vector<Span> spans;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    float fontSize = 0.0f;  // the size used (auto-size picks it)
    float width = 0.0f;     // widest line
    float height = 0.0f;    // top of the first line to the bottom of the last
};

// Line breaking, alignment, rich text, overflow and auto-size for text labels.
class TextGenerator {
public:
    static void Generate(std::string_view text, const TextSettings& settings, const Rect& rect, TextLayout& out);
    // Width of the text on one line per paragraph (at the largest size when auto-sizing).
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    // Height of the text wrapped to `width`.
    static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
};

}  // namespace Engine
