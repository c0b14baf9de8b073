#pragma once

#include "Engine/UI/FontMetrics.h"

namespace Engine {

// Deterministic metrics for headless runs: half an em per letter, a quarter em per space, a full
// em for wide characters (emoji, CJK), nothing for combining marks; bold adds a tenth.
class BuiltinFontMetrics final : public FontMetrics {
public:
    static constexpr float ascentEm = 0.8f;
    static constexpr float descentEm = 0.2f;
    static constexpr float lineHeightEm = 1.2f;

    float Advance(char32_t codepoint, float pixelSize, FontStyle style) const override;
    float Ascent(float pixelSize) const override { return pixelSize * ascentEm; }
    float Descent(float pixelSize) const override { return pixelSize * descentEm; }
    float LineHeight(float pixelSize) const override { return pixelSize * lineHeightEm; }

    static bool IsZeroWidth(char32_t codepoint);
    static bool IsWide(char32_t codepoint);
};

}  // namespace Engine
