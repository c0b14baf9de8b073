#pragma once

#include "Engine/Core/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA8 image the UI draws from. Pixel rows run from the bottom: row 0 is y = 0 and v = 0, as
// texture coordinates go (a renderer with top-down rows flips on upload). Backends cache uploads
// by id() and upload again when version() changes; filter and wrap modes are read at each draw.
class Texture2D {
public:
    // A texture of transparent black pixels, bilinear and repeating (the usual defaults).
    Texture2D(int width, int height);
    // A texture of these pixels (width × height × 4 bytes, rows from the bottom); transparent
    // black when the size does not match.
    Texture2D(int width, int height, std::vector<uint8_t> rgba);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // Pixel edits take effect for drawing at the next Apply(). Positions outside are ignored.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    // Replaces every pixel (width × height × 4 bytes, rows from the bottom); false on a size mismatch.
    bool SetPixels32(std::vector<uint8_t> rgba);
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void Apply() { ++version_; }

    // Decodes an image file (PNG, SVG) into RGBA8 rows from the bottom. The render backend installs
    // it at start-up; the headless engine has none.
    struct DecodedImage {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    using FileDecoder = std::function<bool(const std::string& path, DecodedImage& out)>;
    static void SetFileDecoder(FileDecoder decoder);
    // A texture from an image file, or null (with an error logged) when it cannot be read. A file
    // is decoded once and its texture shared by every caller (until the file or the decoder
    // changes): treat it as read-only.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);

private:
    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::vector<uint8_t> pixels_;
};

}  // namespace Engine
