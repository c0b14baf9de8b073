#pragma once

#include "Engine/UI/Texture2D.h"
#include "Render/RasterSize.h"
#include "Render/SdlPtr.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Render {

// Reads image files through the image codec (ImageModule) for Texture2D::LoadFromFile: PNG, and
// SVG art, which is scalable (rasterised at the size asked, its aspect kept). Images over maxSide
// pixels on a side are refused (and logged), before decoding when the file's header tells the size.
class ImageDecoder {
public:
    static constexpr int maxSide = RasterSize::maxSide;

    static bool Inspect(const std::string& path, Engine::Texture2D::FileInfo& info);
    // Scalable art at width × height when both are given, else at its own size.
    static bool Decode(const std::string& path, Engine::Texture2D::DecodedImage& out, int width = 0, int height = 0);
    // SVG text rasterised to fit width × height, in ARGB8888 rows from the top; null (logged) when
    // it does not rasterise or no codec loads.
    static SdlPtr<SDL_Surface> Rasterise(std::string_view svg, const std::string& path, int width, int height);
    static bool ReadFile(const std::string& path, std::string& bytes);
    static void Install();
    static void SetRasterCacheFolder(std::filesystem::path folder);

private:
    static SdlPtr<SDL_Surface> DecodeBytes(std::string_view bytes, const std::string& path, int width, int height);
    static bool Refused(const std::string& path, double width, double height);
};

}  // namespace Render
