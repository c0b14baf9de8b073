/*
 * Computes text widths from fixed ratios of the pixel size, without font data, so the same input
 * gives the same width.
 */
#include "Engine/UI/BuiltinFontMetrics.h"

namespace Engine {

bool BuiltinFontMetrics::IsZeroWidth(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

bool BuiltinFontMetrics::IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x2600 && c <= 0x27BF);
}

float BuiltinFontMetrics::Advance(char32_t codepoint, float pixelSize, FontStyle style) const
{
    if (codepoint == U'\n' || IsZeroWidth(codepoint))
        return 0.0f;
    float em = 0.5f;
    if (codepoint == U' ' || codepoint == U'\t')
        em = 0.25f;
    else if (IsWide(codepoint))
        em = 1.0f;
    // Bold adds a tenth of the character's own width: at 20 pixels a letter goes from 10 to 11 and
    // a wide character from 20 to 22. Italic alone changes nothing.
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
        em += 0.1f * em;
    return em * pixelSize;
}

}  // namespace Engine
