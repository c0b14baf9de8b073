/*
 * Turns image files into pixels for Texture2D and SVG text into surfaces for other callers.
 * Inspect reads the file and looks only at its header, while Decode goes on to the codec, converts
 * the result to RGBA and flips its rows. Rasterise starts from text already in memory and shares
 * DecodeBytes with Decode. Install must run before Texture2D can load files through these
 * functions.
 */
#include "Render/ImageDecoder.h"

#include "Engine/Core/Log.h"
#include "Render/ImageHeader.h"
#include "Render/ImageModule.h"
#include "Render/RasterCache.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Render {
namespace {

// The codec's type hint: the file's extension.
std::string TypeOf(const std::string& path)
{
    // extension() keeps its dot, so "art/tile.png" gives ".png" and the hint is "png".
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.empty() ? std::string() : extension.substr(1);
}

}  // namespace

bool ImageDecoder::ReadFile(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("Cannot read image '" + path + "': " + std::strerror(errno));
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    bytes = std::move(contents).str();
    return true;
}

// True means the image is too large and the caller must stop; a side of exactly maxSide still
// passes. The sizes are doubles because headers can declare fractions, or more than an int holds.
bool ImageDecoder::Refused(const std::string& path, double width, double height)
{
    if (width <= maxSide && height <= maxSide)
        return false;
    Engine::Log::Error("Image '" + path + "' is " + std::to_string(std::llround(width)) + " x " +
                       std::to_string(std::llround(height)) + " pixels; images over " + std::to_string(maxSide) + " x " +
                       std::to_string(maxSide) + " are not loaded.");
    return true;
}

bool ImageDecoder::Inspect(const std::string& path, Engine::Texture2D::FileInfo& info)
{
    std::string bytes;
    if (!ReadFile(path, bytes))
        return false;
    const auto size = ImageHeader::DeclaredSize(bytes);
    if (size && Refused(path, size->width, size->height))
        return false;
    // A header without a plain size is reported as 0 x 0, which is not a failure. Fractions round
    // to the nearest pixel: an SVG 10mm wide is 37.8 pixels and becomes 38.
    const auto width = size ? static_cast<int>(std::lround(size->width)) : 0;
    const auto height = size ? static_cast<int>(std::lround(size->height)) : 0;
    info = {width, height, ImageHeader::IsSvg(bytes) && width > 0 && height > 0};
    return true;
}

bool ImageDecoder::Decode(const std::string& path, Engine::Texture2D::DecodedImage& out, int width, int height)
{
    std::string bytes;
    if (!ReadFile(path, bytes))
        return false;
    if (const auto size = ImageHeader::DeclaredSize(bytes); size && Refused(path, size->width, size->height))
        return false;
    // The size asked counts only for SVG and only when both sides are given; otherwise 0 x 0 tells
    // the codec to use the image's own size.
    const bool sized = width > 0 && height > 0 && ImageHeader::IsSvg(bytes);
    SdlPtr<SDL_Surface> decoded = DecodeBytes(bytes, path, sized ? width : 0, sized ? height : 0);
    // The header may have told no size, so the decoded surface is measured again.
    if (!decoded || Refused(path, decoded->w, decoded->h))
        return false;
    // RGBA32 means the bytes R, G, B, A in memory order whatever the machine's endianness, as
    // `out` needs. `out` is untouched until this has succeeded.
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return false;
    out.width = rgba->w;
    out.height = rgba->h;
    // A surface's pitch can be larger than its pixels' bytes, so rows are copied one by one
    // without the padding. With three rows, row 0 lands in row 2, row 1 stays, and row 2 lands in
    // row 0.
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    // Texture2D rows run from the bottom.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* line = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(line, rowBytes, out.rgba.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes);
    }
    return true;
}

// `path` is not opened: its extension is the codec's type hint, and its name appears in the log.
SdlPtr<SDL_Surface> ImageDecoder::Rasterise(std::string_view svg, const std::string& path, int width, int height)
{
    SdlPtr<SDL_Surface> decoded = DecodeBytes(svg, path, width, height);
    if (!decoded)
        return nullptr;
    return SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SdlPtr<SDL_Surface> ImageDecoder::DecodeBytes(std::string_view bytes, const std::string& path, int width, int height)
{
    // Without a codec nothing is logged here, as ImageModule has already warned once.
    ImageCodec* codec = ImageModule::Codec();
    if (!codec)
        return nullptr;
    SdlPtr<SDL_Surface> loaded(codec->Decode(bytes, TypeOf(path), width, height));
    if (!loaded)
        Engine::Log::Error("Cannot read image '" + path + "': " + codec->LastError());
    return loaded;
}

void ImageDecoder::Install()
{
    // The lambda is needed because Texture2D passes the size before the output, and Decode takes
    // it after.
    Engine::Texture2D::SetFileDecoder({&ImageDecoder::Inspect, [](const std::string& path, int width, int height,
                                                                   Engine::Texture2D::DecodedImage& out) {
                                           return Decode(path, out, width, height);
                                       }});
}

void ImageDecoder::SetRasterCacheFolder(std::filesystem::path folder) { RasterCache::SetFolder(std::move(folder)); }

}  // namespace Render
