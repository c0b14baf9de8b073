/*
 * Holds RGBA8 pixels and loads them from image files through an installed decoder. LoadFromFile
 * checks the file's size and write time against a shared map and calls Load on a difference; Load
 * either decodes at once or, for scalable art of known size, keeps only that size and the path.
 * Reads and single-pixel edits then go through pixels(), which decodes that path the first time. A
 * decoder must be set before files are loaded, and setting one empties the map.
 */
#include "Engine/UI/Texture2D.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>

namespace Engine {
namespace {

std::atomic<uint64_t> nextTextureId{1};

Texture2D::FileDecoder& fileDecoder()
{
    static Texture2D::FileDecoder decoder;
    return decoder;
}

// Decoded files by path, with the size and time of the file they were read from.
struct LoadedFile {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::shared_ptr<Texture2D> texture;
};

std::map<std::string, LoadedFile>& loadedFiles()
{
    static std::map<std::string, LoadedFile> files;
    return files;
}

// Accepts a decode only when the byte count fits the reported size, 24 bytes for 2 × 3 pixels, so
// callers can index the buffer by that size.
bool DecodeFile(const std::string& path, int width, int height, Texture2D::DecodedImage& image)
{
    if (!fileDecoder().decode(path, width, height, image) || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        Log::Error("Cannot load image '" + path + "'.");
        return false;
    }
    return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(nextTextureId++),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0)
{
}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextTextureId++), pixels_(std::move(rgba))
{
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Texture2D::Texture2D(const FileInfo& info, std::string scalableSource)
    : width_(info.width), height_(info.height), id_(nextTextureId++), scalableSource_(std::move(scalableSource)), decoded_(false)
{
}

// Transparent black when the file no longer decodes (the decoder logged why).
void Texture2D::DecodeScalableSource() const
{
    // Set before decoding, so a file that fails is not tried again on every read.
    decoded_ = true;
    DecodedImage image;
    const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (fileDecoder().decode && DecodeFile(scalableSource_, width_, height_, image) && image.rgba.size() == bytes)
        pixels_ = std::move(image.rgba);
    else
        pixels_.assign(bytes, 0);
}

const std::vector<uint8_t>& Texture2D::pixels() const
{
    if (!decoded_)
        DecodeScalableSource();
    return pixels_;
}

std::vector<uint8_t>& Texture2D::EditablePixels()
{
    // Decoding has to come first: once the path is cleared there is nothing left to decode from.
    pixels();
    scalableSource_.clear();
    return pixels_;
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::vector<uint8_t>& pixels = EditablePixels();
    // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels[at] = Color::ToByte(color.r);
    pixels[at + 1] = Color::ToByte(color.g);
    pixels[at + 2] = Color::ToByte(color.b);
    pixels[at + 3] = Color::ToByte(color.a);
}

Color Texture2D::GetPixel(int x, int y) const
{
    // Positions outside read the nearest edge pixel; the inner max keeps the clamp's bounds
    // ordered when a side is 0.
    x = std::clamp(x, 0, std::max(width_ - 1, 0));
    y = std::clamp(y, 0, std::max(height_ - 1, 0));
    const std::vector<uint8_t>& rgba = pixels();
    if (rgba.empty())
        return Color::Clear();
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

bool Texture2D::SetPixels32(std::vector<uint8_t> rgba)
{
    const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (rgba.size() != expected) {
        Log::Error("Texture2D::SetPixels32: expected " + std::to_string(expected) + " bytes, got " +
                   std::to_string(rgba.size()) + ".");
        return false;
    }
    // Every pixel is replaced, so the file is not decoded first; decoded_ must be true or the next
    // read would overwrite the new pixels.
    scalableSource_.clear();
    decoded_ = true;
    pixels_ = std::move(rgba);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path)
{
    FileInfo info;
    if (!fileDecoder().inspect(path, info)) {
        Log::Error("Cannot load image '" + path + "'.");
        return nullptr;
    }
    // Without a usable size, scalable art is decoded now like any other image. The constructor is
    // private, which rules out make_shared.
    if (info.scalable && info.width > 0 && info.height > 0)
        return std::shared_ptr<Texture2D>(new Texture2D(info, path));
    DecodedImage image;
    if (!DecodeFile(path, 0, 0, image))
        return nullptr;
    return std::make_shared<Texture2D>(image.width, image.height, std::move(image.rgba));
}

void Texture2D::SetFileDecoder(FileDecoder decoder)
{
    fileDecoder() = std::move(decoder);
    // Textures already handed out live on with their holders; later loads create new ones.
    loadedFiles().clear();
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path)
{
    if (!fileDecoder().inspect || !fileDecoder().decode) {
        Log::Error("Cannot load image '" + path + "': no image decoder is installed.");
        return nullptr;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error)
        return Load(path);  // the decoder says what is wrong with it
    LoadedFile& loaded = loadedFiles()[path];
    // A failed load leaves a null texture here, so the next call tries again. A changed file gets
    // a new texture object, and earlier callers keep the old one.
    if (!loaded.texture || loaded.size != size || loaded.written != written)
        loaded = {size, written, Load(path)};
    return loaded.texture;
}

}  // namespace Engine
