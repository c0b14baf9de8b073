#include "Render/FontFamily.h"

#include "Engine/UI/BuiltinFontMetrics.h"

namespace Render {

FontFamily::FontFamily(Faces faces, Fallbacks fallbacks)
    : faces_(std::move(faces)), fallbacks_(std::move(fallbacks))
{
    for (auto& face : faces_) {
        if (!face)
            face = faces_[0];
    }
}

FontFace* FontFamily::FaceFor(char32_t codepoint, Engine::FontStyle style) const
{
    if (codepoint < U' ')
        return nullptr;
    FontFace* styled = faces_[static_cast<size_t>(style)].get();
    if (styled->Provides(codepoint))
        return styled;
    for (const auto& fallback : fallbacks_) {
        if (fallback->Provides(codepoint))
            return fallback.get();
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
    return face && face->Provides(codepoint);
}

}  // namespace Render
