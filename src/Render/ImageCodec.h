#pragma once

#include <string>
#include <string_view>

struct SDL_Surface;

namespace Render {

// What the game asks of SDL_image: decoding image bytes and writing PNG. On the desktop it lives in
// the image module (libwordconnect-image.so, on SDL_image and its codecs' libraries), opened on the
// first cache miss, PNG file or screenshot (ImageModule), so that those libraries cost the start
// nothing: the first frame's art comes from the raster cache.
class ImageCodec {
public:
    static constexpr const char* moduleFile = "libwordconnect-image.so";
    static constexpr const char* entryPoint = "wordconnect_image_codec";

    virtual ~ImageCodec() = default;

    // The image in `bytes`, whose type is `type` (a file extension: "png", "svg"); scalable art
    // rasterised to fit width × height when both are above 0. Null when it does not decode; the
    // caller frees the surface (SDL_FreeSurface).
    virtual SDL_Surface* Decode(std::string_view bytes, const std::string& type, int width, int height) = 0;
    virtual bool SavePng(SDL_Surface* surface, const std::string& path) = 0;
    // Why the last call failed.
    virtual std::string LastError() const = 0;
};

}  // namespace Render
