#include "Render/ImageDecoder.h"

#include "Engine/Core/Log.h"
#include "Render/ImageHeader.h"
#include "Render/RasterCache.h"
#include "Render/SdlLibraries.h"
#include "Render/SdlPtr.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Render {
namespace {

bool ReadFile(const std::string& path, std::string& bytes)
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

// SDL_image's type hint: the file's extension.
std::string TypeOf(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.empty() ? std::string() : extension.substr(1);
}

}  // namespace

bool ImageDecoder::Refused(const std::string& path, double width, double height)
{
    if (width <= maxSide && height <= maxSide)
        return false;
    Engine::Log::Error("Image '" + path + "' is " + std::to_string(std::llround(width)) + " x " +
                       std::to_string(std::llround(height)) + " pixels; images over " + std::to_string(maxSide) + " x " +
                       std::to_string(maxSide) + " are not loaded.");
    return true;
}

bool ImageDecoder::Decode(const std::string& path, Engine::Texture2D::DecodedImage& out)
{
    std::string bytes;
    if (!ReadFile(path, bytes))
        return false;
    if (const auto size = ImageHeader::DeclaredSize(bytes); size && Refused(path, size->width, size->height))
        return false;
    const bool svg = ImageHeader::IsSvg(bytes);
    if (svg && RasterCache::Load(bytes, out))
        return true;
    Engine::Texture2D::DecodedImage decoded;
    if (!DecodeBytes(bytes, path, decoded) || Refused(path, decoded.width, decoded.height))
        return false;
    if (svg)
        RasterCache::Store(bytes, decoded);
    out = std::move(decoded);
    return true;
}

bool ImageDecoder::DecodeBytes(std::string_view bytes, const std::string& path, Engine::Texture2D::DecodedImage& out)
{
    SdlLibraries::EnsureInitialised();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlPtr<SDL_Surface> loaded(source ? IMG_LoadTyped_RW(source, 1, TypeOf(path).c_str()) : nullptr);
    if (!loaded) {
        Engine::Log::Error("Cannot read image '" + path + "': " + IMG_GetError());
        return false;
    }
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return false;
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    // Texture2D rows run from the bottom.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* line = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(line, rowBytes, out.rgba.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes);
    }
    return true;
}

void ImageDecoder::Install() { Engine::Texture2D::SetFileDecoder(&ImageDecoder::Decode); }

void ImageDecoder::SetRasterCacheFolder(std::filesystem::path folder) { RasterCache::SetFolder(std::move(folder)); }

}  // namespace Render
