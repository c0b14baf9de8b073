#pragma once

#include "Engine/UI/FontMetrics.h"
#include "Render/FontFace.h"
#include "Render/LazyFace.h"

#include <array>
#include <memory>
#include <vector>

namespace Render {

// A font as labels name it: a face per style (styles the font lacks use the regular face) and
// per-glyph fallback faces, in order, for what they do not cover (colour emoji, symbols). Layout reads its metrics and
// the text rasteriser draws with the very same advances. Faces other than the regular one open
// when first needed.
class FontFamily final : public Engine::FontMetrics {
public:
    using Faces = std::array<std::shared_ptr<LazyFace>, 4>;  // by FontStyle; the regular one opens

    using Fallbacks = std::vector<std::shared_ptr<LazyFace>>;

    // `regular` is open; a style without a face uses it.
    FontFamily(std::shared_ptr<FontFace> regular, Faces faces, Fallbacks fallbacks);

    // The face that draws a code point: the style's face, else the first fallback that has it, else the style's face
    // (its missing-glyph box); null for code points that take no room (joiners, selectors,
    // combining marks the faces lack, control characters).
    FontFace* FaceFor(char32_t codepoint, Engine::FontStyle style) const;

    float Advance(char32_t codepoint, float pixelSize, Engine::FontStyle style) const override;
    float Ascent(float pixelSize) const override { return regular().Ascent(pixelSize); }
    float Descent(float pixelSize) const override { return regular().Descent(pixelSize); }
    float LineHeight(float pixelSize) const override { return regular().LineHeight(pixelSize); }

    // Whether some face of the family draws the code point for real (no missing-glyph box).
    bool Covers(char32_t codepoint, Engine::FontStyle style = Engine::FontStyle::Normal) const;

private:
    FontFace& regular() const { return *regular_; }
    FontFace& Styled(Engine::FontStyle style) const;

    std::shared_ptr<FontFace> regular_;
    Faces faces_;
    Fallbacks fallbacks_;
};

}  // namespace Render
