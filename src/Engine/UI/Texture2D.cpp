#include "Engine/UI/Texture2D.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

std::atomic<uint64_t> nextTextureId{1};

Texture2D::FileDecoder& fileDecoder()
{
    static Texture2D::FileDecoder decoder;
    return decoder;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(nextTextureId++),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0)
{
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[at] = ToByte(color.r);
    pixels_[at + 1] = ToByte(color.g);
    pixels_[at + 2] = ToByte(color.b);
    pixels_[at + 3] = ToByte(color.a);
}

Color Texture2D::GetPixel(int x, int y) const
{
    x = std::clamp(x, 0, std::max(width_ - 1, 0));
    y = std::clamp(y, 0, std::max(height_ - 1, 0));
    if (pixels_.empty())
        return Color::Clear();
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f};
}

bool Texture2D::SetPixels32(std::vector<uint8_t> rgba)
{
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture2D::SetPixels32: expected " + std::to_string(pixels_.size()) + " bytes, got " +
                   std::to_string(rgba.size()) + ".");
        return false;
    }
    pixels_ = std::move(rgba);
    return true;
}

void Texture2D::SetFileDecoder(FileDecoder decoder) { fileDecoder() = std::move(decoder); }

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path)
{
    if (!fileDecoder()) {
        Log::Error("Cannot load image '" + path + "': no image decoder is installed.");
        return nullptr;
    }
    DecodedImage image;
    if (!fileDecoder()(path, image) || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        Log::Error("Cannot load image '" + path + "'.");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    texture->pixels_ = std::move(image.rgba);
    return texture;
}

}  // namespace Engine
