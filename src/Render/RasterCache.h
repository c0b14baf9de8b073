#pragma once

#include "Engine/UI/Texture2D.h"

#include <filesystem>
#include <string_view>

namespace Render {

// Rasterised SVG art kept between runs, so that a start shows its art without rasterising it
// again: one file per source content and pixel size in a folder (the game's data folder). Files
// that do not check out are ignored and written anew; without a folder nothing is kept.
class RasterCache {
public:
    static void SetFolder(std::filesystem::path folder);

    static bool Load(std::string_view source, Engine::Texture2D::DecodedImage& out);
    static void Store(std::string_view source, const Engine::Texture2D::DecodedImage& image);

private:
    struct Header;
    static std::filesystem::path FileFor(std::string_view source);
};

}  // namespace Render
