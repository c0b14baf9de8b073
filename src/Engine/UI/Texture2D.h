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
// Scalable art (an SVG file) keeps its file: a renderer draws it from a raster made at the size it
// is drawn, and its pixels (at its own size) are decoded only when something reads or edits them.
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

    // Pixel edits take effect for drawing at the next Apply(). Positions outside are ignored. An
    // edit makes scalable art a plain texture of its pixels.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    // Replaces every pixel (width × height × 4 bytes, rows from the bottom); false on a size mismatch.
    bool SetPixels32(std::vector<uint8_t> rgba);
    const std::vector<uint8_t>& pixels() const;
    void Apply() { ++version_; }

    // The file of scalable art; empty for every other texture.
    const std::string& scalableSource() const { return scalableSource_; }

    struct DecodedImage {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    // What an image file says of itself before it is decoded: its kind, and its size when its
    // header tells it (always for scalable art).
    struct FileInfo {
        int width = 0;
        int height = 0;
        bool scalable = false;  // drawn sharp at any size (SVG)
    };
    // Reads image files (PNG, SVG): `inspect` tells a file's kind and size without decoding it,
    // `decode` decodes it into RGBA8 rows from the bottom, scalable art at width × height (0 × 0:
    // its own size). Each logs why it fails. The render backend installs one at start-up; the
    // headless engine has none.
    struct FileDecoder {
        std::function<bool(const std::string& path, FileInfo& info)> inspect;
        std::function<bool(const std::string& path, int width, int height, DecodedImage& out)> decode;
    };
    static void SetFileDecoder(FileDecoder decoder);
    // A texture from an image file, or null (with an error logged) when it cannot be read. A file
    // is decoded once (scalable art only inspected) and its texture shared by every caller (until
    // the file or the decoder changes): treat it as read-only.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);

private:
    Texture2D(const FileInfo& info, std::string scalableSource);
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    void DecodeScalableSource() const;
    std::vector<uint8_t>& EditablePixels();

    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::string scalableSource_;
    // Scalable art's pixels are decoded at the first read.
    mutable std::vector<uint8_t> pixels_;
    mutable bool decoded_ = true;
};

}  // namespace Engine
