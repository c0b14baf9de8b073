#include "Render/TextureUpload.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

#include <vector>

namespace Render {

namespace {

constexpr Uint32 textureFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

SdlPtr<SDL_Texture> TextureUpload::Create(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba)
{
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        Engine::Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    if (!Update(texture.get(), width, height, rgba))
        return nullptr;
    return texture;
}

bool TextureUpload::Update(SDL_Texture* texture, int width, int height, const uint8_t* rgba)
{
    const int pitch = width * 4;
    std::vector<uint8_t> converted(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, textureFormat, converted.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, nullptr, converted.data(), pitch) != 0) {
        Engine::Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Render
