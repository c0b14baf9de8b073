/*
 * Chooses a face for each code point, and since Advance asks the same FaceFor as drawing does,
 * measured and drawn text agree.
 */
#include "Render/FontFamily.h"

#include "Engine/UI/BuiltinFontMetrics.h"

namespace Render {

FontFamily::FontFamily(std::shared_ptr<FontFace> regular, Faces faces, Fallbacks fallbacks)
    : regular_(std::move(regular)), faces_(std::move(faces)), fallbacks_(std::move(fallbacks))
{
}

FontFace& FontFamily::Styled(Engine::FontStyle style) const
{
    const auto& face = faces_[static_cast<size_t>(style)];
    FontFace* opened = face ? face->get() : nullptr;
    // Covers both a style with no face and one whose face did not open.
    return opened ? *opened : regular();
}

FontFace* FontFamily::FaceFor(char32_t codepoint, Engine::FontStyle style) const
{
    if (codepoint < U' ')
        return nullptr;
    FontFace* styled = &Styled(style);
    if (styled->Provides(codepoint))
        return styled;
    // Order decides between fallbacks, and later ones are not opened once one has the glyph.
    for (const auto& fallback : fallbacks_) {
        if (FontFace* face = fallback->get(); face && face->Provides(codepoint))
            return face;
    }
    return Engine::BuiltinFontMetrics::IsZeroWidth(codepoint) ? nullptr : styled;
}

float FontFamily::Advance(char32_t codepoint, float pixelSize, Engine::FontStyle style) const
{
    const FontFace* face = FaceFor(codepoint, style);
    return face ? face->Advance(codepoint, pixelSize) : 0.0f;
}

bool FontFamily::Covers(char32_t codepoint, Engine::FontStyle style) const
{
    const FontFace* face = FaceFor(codepoint, style);
    // Asked again because FaceFor also returns a face that lacks the glyph, for its missing-glyph
    // box.
    return face && face->Provides(codepoint);
}

}  // namespace Render
