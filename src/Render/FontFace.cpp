/*
 * Measures and draws the glyphs of one font file through SDL_ttf. metricsFont_ stays at one size
 * and answers coverage and metrics, kept as fractions of an em and multiplied by the size asked
 * for. Outline glyphs are drawn with rasterFont_, which opens at the first one and changes size as
 * needed; a fixed strike is drawn with metricsFont_ and stretched. Advances and rasters are
 * cached. Each open face is also listed in LiveFaces, so that CloseAll can close the fonts while
 * SDL_ttf is still up.
 */
#include "Render/FontFace.h"

#include "Render/SdlLibraries.h"
#include "Render/SdlPtr.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Render {
namespace {

// SDL_ttf reports metrics in whole pixels, so measuring at a large size keeps the rounding error
// small: half a pixel here is about 0.0005 em.
constexpr int referenceSize = 1024;
constexpr int probeSize = 16;
constexpr float bitmapLineEm = 1.2f;


using SurfacePtr = SdlPtr<SDL_Surface>;

// The size fills the upper 32 bits and the code point the lower ones, so no two pairs share a key:
// size 16 with 'A' gives 0x1000000041.
uint64_t GlyphKey(char32_t codepoint, int pixelSize)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | codepoint;
}

// SDL_ttf puts the pen max(0, -minx) pixels from a glyph raster's left edge and the baseline
// `ascent` rows below its top. A colour raster comes as RGBA32; coverage is the fourth byte of each
// pixel, the alpha of RGBA32 or of BGRA32 (SDL_ttf's own ARGB8888 on a little-endian machine).
GlyphRaster FromSurface(const SDL_Surface& surface, int minx, int ascent, bool color)
{
    GlyphRaster raster;
    raster.width = surface.w;
    raster.height = surface.h;
    // A glyph with minx -2 starts two pixels left of the pen. With minx 3 the result is 0, since
    // the raster already holds the blank columns.
    raster.left = std::min(0, minx);
    raster.top = ascent;
    raster.color = color;
    const size_t bytesPerPixel = color ? 4 : 1;
    raster.pixels.resize(static_cast<size_t>(surface.w) * static_cast<size_t>(surface.h) * bytesPerPixel);
    for (int y = 0; y < surface.h; ++y) {
        // Surface rows may be padded, so they are stepped by pitch; the raster's own rows are
        // packed without gaps.
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        uint8_t* out = raster.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(surface.w) * bytesPerPixel;
        if (color) {
            std::copy(row, row + static_cast<ptrdiff_t>(surface.w) * 4, out);
        } else {
            for (int x = 0; x < surface.w; ++x)
                out[x] = row[x * 4 + 3];
        }
    }
    return raster;
}

// Takes over the surface and frees it on return; a null one, from a failed render, gives null.
SurfacePtr ToRgba(SDL_Surface* rendered)
{
    SurfacePtr source(rendered);
    if (!source)
        return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

// FreeType reads a face piecemeal: from a file, a seek and a read for each table and glyph
// (thousands for the first screen's texts); from the mapped file, none.
TTF_Font* FontFace::Open(int size) const
{
    const std::string_view bytes = file_.bytes();
    // The font reads straight from the mapped bytes, so file_ has to outlive it. The argument 1
    // makes SDL_ttf close the stream along with the font. When the mapping is empty the font is
    // opened by its path.
    TTF_Font* font = file_.empty() ? TTF_OpenFont(path_.c_str(), size)
                                   : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
    if (!font)
        throw std::runtime_error("cannot open font '" + path_ + "': " + TTF_GetError());
    return font;
}

FontFace::FontFace(std::string path) : path_(std::move(path)), file_(path_)
{
    SdlLibraries::EnsureInitialised();
    metricsFont_ = Open(probeSize);
    // A face whose height does not follow the size asked for has a fixed strike.
    const int probeHeight = TTF_FontHeight(metricsFont_);
    // Also leaves the font at the reference size, which the metrics below rely on.
    bitmap_ = TTF_SetFontSize(metricsFont_, referenceSize) == 0 && TTF_FontHeight(metricsFont_) == probeHeight;
    TTF_SetFontHinting(metricsFont_, TTF_HINTING_NONE);
    // A strike 120 pixels high counts as 1.2 em, which makes 100 pixels per em.
    referencePixelsPerEm_ = bitmap_ ? static_cast<float>(TTF_FontHeight(metricsFont_)) / bitmapLineEm
                                    : static_cast<float>(referenceSize);
    ascentEm_ = static_cast<float>(TTF_FontAscent(metricsFont_)) / referencePixelsPerEm_;
    // SDL_ttf gives the descent as a negative number; it is kept positive here.
    descentEm_ = static_cast<float>(-TTF_FontDescent(metricsFont_)) / referencePixelsPerEm_;
    // A line is at least as tall as ascent and descent together, even if the font asks for less.
    lineHeightEm_ = std::max(static_cast<float>(TTF_FontLineSkip(metricsFont_)) / referencePixelsPerEm_,
                             ascentEm_ + descentEm_);
    // Comes last, because a constructor that throws runs no destructor and would leave a dangling
    // pointer in the list.
    LiveFaces().push_back(this);
}

FontFace::~FontFace()
{
    auto& faces = LiveFaces();
    faces.erase(std::remove(faces.begin(), faces.end(), this), faces.end());
    Close();
}

// The faces stay listed, and their destructors later find null fonts and close nothing twice.
// Nothing reopens metricsFont_, so this belongs at shutdown only.
void FontFace::CloseAll()
{
    for (FontFace* face : LiveFaces())
        face->Close();
}

void FontFace::Close()
{
    if (rasterFont_)
        TTF_CloseFont(rasterFont_);
    if (metricsFont_)
        TTF_CloseFont(metricsFont_);
    rasterFont_ = nullptr;
    metricsFont_ = nullptr;
}

std::vector<FontFace*>& FontFace::LiveFaces()
{
    // Never destroyed: faces held by statics unregister during exit, after other statics are gone.
    static auto* faces = new std::vector<FontFace*>();
    return *faces;
}

bool FontFace::Provides(char32_t codepoint) const { return TTF_GlyphIsProvided32(metricsFont_, codepoint) != 0; }

float FontFace::Advance(char32_t codepoint, float pixelSize) const
{
    auto found = advanceEm_.find(codepoint);
    if (found == advanceEm_.end()) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A code point that cannot be measured gets no width, and that answer is cached as well.
        if (TTF_GlyphMetrics32(metricsFont_, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
            advance = 0;
        found = advanceEm_.emplace(codepoint, static_cast<float>(advance) / referencePixelsPerEm_).first;
    }
    return found->second * pixelSize;
}

// The reference holds until the cache is emptied, which a later call for a new glyph may do once
// maxCachedGlyphs is reached.
const GlyphRaster& FontFace::Glyph(char32_t codepoint, int pixelSize)
{
    const uint64_t key = GlyphKey(codepoint, pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    if (glyphs_.size() >= maxCachedGlyphs)
        glyphs_.clear();
    return glyphs_.emplace(key, Rasterise(codepoint, pixelSize)).first->second;
}

GlyphRaster FontFace::Rasterise(char32_t codepoint, int pixelSize)
{
    constexpr SDL_Color white{255, 255, 255, 255};
    if (bitmap_) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(metricsFont_, codepoint, &minx, &maxx, &miny, &maxy, &advance);
        SurfacePtr strike = ToRgba(TTF_RenderGlyph32_Blended(metricsFont_, codepoint, white));
        if (!strike)
            return {};
        // At 100 pixels per em, size 20 gives a scale of 0.2, and a strike 120 high becomes 24.
        // The offsets scale alike, and no side drops below one pixel.
        const float scale = static_cast<float>(pixelSize) / referencePixelsPerEm_;
        SDL_Rect target{0, 0, std::max(1, static_cast<int>(std::lround(strike->w * scale))),
                        std::max(1, static_cast<int>(std::lround(strike->h * scale)))};
        SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, target.w, target.h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!scaled || SDL_SoftStretchLinear(strike.get(), nullptr, scaled.get(), &target) != 0)
            return {};
        return FromSurface(*scaled, static_cast<int>(std::lround(minx * scale)),
                           static_cast<int>(std::lround(TTF_FontAscent(metricsFont_) * scale)), true);
    }
    if (!rasterFont_) {
        rasterFont_ = Open(pixelSize);
        // Layout takes its advances from the unhinted metricsFont_, so hinting here changes the
        // ink but not the spacing.
        TTF_SetFontHinting(rasterFont_, TTF_HINTING_LIGHT);
    } else if (rasterSize_ != pixelSize) {
        TTF_SetFontSize(rasterFont_, pixelSize);
    }
    rasterSize_ = pixelSize;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(rasterFont_, codepoint, &minx, &maxx, &miny, &maxy, &advance);
    SurfacePtr glyph(TTF_RenderGlyph32_Blended(rasterFont_, codepoint, white));
    // FromSurface reads alpha from the fourth byte, so other layouts are converted first;
    // release() hands the surface to ToRgba, which frees it.
    if (glyph && glyph->format->format != SDL_PIXELFORMAT_BGRA32 && glyph->format->format != SDL_PIXELFORMAT_RGBA32)
        glyph = ToRgba(glyph.release());
    if (!glyph)
        return {};
    return FromSurface(*glyph, minx, TTF_FontAscent(rasterFont_), false);
}

}  // namespace Render
