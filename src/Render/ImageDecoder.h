#pragma once

#include "Engine/UI/Texture2D.h"

#include <string>

namespace Render {

// Reads image files through SDL_image (PNG, and SVG art rasterised at its own width and height)
// for Texture2D::LoadFromFile.
class ImageDecoder {
public:
    static bool Decode(const std::string& path, Engine::Texture2D::DecodedImage& out);
    static void Install();
};

}  // namespace Render
