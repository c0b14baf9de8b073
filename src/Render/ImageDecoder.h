#pragma once

#include "Engine/UI/Texture2D.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Render {

// Reads image files through SDL_image (PNG, and SVG art rasterised at its own width and height)
// for Texture2D::LoadFromFile. Images over maxSide pixels on a side are refused (and logged),
// before decoding when the file's header tells the size. Rasterised SVG art is kept in the raster
// cache's folder once one is set.
class ImageDecoder {
public:
    static constexpr int maxSide = 4096;

    static bool Decode(const std::string& path, Engine::Texture2D::DecodedImage& out);
    static void Install();
    static void SetRasterCacheFolder(std::filesystem::path folder);

private:
    static bool DecodeBytes(std::string_view bytes, const std::string& path, Engine::Texture2D::DecodedImage& out);
    static bool Refused(const std::string& path, double width, double height);
};

}  // namespace Render
