#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/FontMetrics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The look of a run of characters as rich-text tags left it.
struct RichTextStyle {
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
    float absoluteSize = 0.0f;  // > 0: <size=N>, in layout units
    float sizeScale = 1.0f;     // <size=N%>
    float sizeOffset = 0.0f;    // <size=+N> / <size=-N>

    float SizeFor(float baseSize) const { return absoluteSize > 0.0f ? absoluteSize : baseSize * sizeScale + sizeOffset; }
    FontStyle fontStyle() const;
    bool operator==(const RichTextStyle&) const = default;
};

struct StyledChar {
    char32_t codepoint;
    uint16_t style;  // index into the style table
};

// Splits text into characters and styles. Understood tags: <b>, <i>, <color=#RGB|#RRGGBB|
// #RRGGBBAA|name>, <size=N|N%|+N|-N>, their closing forms, and <br>. Anything else that looks
// like a tag is shown as it is, as is everything when rich text is off.
class RichText {
public:
    static void Parse(std::u32string_view text, bool richText, FontStyle baseStyle, std::vector<StyledChar>& chars,
                      std::vector<RichTextStyle>& styles);

    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace Engine
