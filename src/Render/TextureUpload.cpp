#include "Render/TextureUpload.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

#include <cstring>

namespace Render {

namespace {

constexpr Uint32 textureFormat = SDL_PIXELFORMAT_ARGB8888;

// Swaps the first and third byte of each 32-bit pixel in the word: bytes r, g, b, a to an
// ARGB8888 word (one pixel in a 32-bit word, two in a 64-bit one).
template <class Word>
Word SwapRedAndBlue(Word pixels)
{
    constexpr auto alphaAndGreen = static_cast<Word>(0xFF00FF00FF00FF00ull);
    constexpr auto lowByte = static_cast<Word>(0x000000FF000000FFull);
    return (pixels & alphaAndGreen) | (pixels & lowByte) << 16 | (pixels >> 16 & lowByte);
}

// One row of RGBA bytes as ARGB8888 words; returns the AND of the source words (its top byte is
// 0xFF when every alpha is). Two pixels at a time: the start's largest art is a million pixels.
uint32_t ConvertRow(const uint8_t* rgba, uint32_t* argb, int width)
{
    uint64_t all = ~0ull;
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        uint64_t pair;
        std::memcpy(&pair, rgba + static_cast<size_t>(x) * 4, sizeof pair);  // bytes r, g, b, a, r, g, b, a
        all &= pair;
        pair = SwapRedAndBlue(pair);
        std::memcpy(argb + x, &pair, sizeof pair);
    }
    if (x < width) {
        uint32_t word;
        std::memcpy(&word, rgba + static_cast<size_t>(x) * 4, sizeof word);
        all &= word | 0xFFFFFFFF00000000ull;
        argb[x] = SwapRedAndBlue(word);
    }
    return static_cast<uint32_t>(all) & static_cast<uint32_t>(all >> 32);
}

}  // namespace

SdlPtr<SDL_Texture> TextureUpload::CreateBlank(SDL_Renderer* renderer, int width, int height)
{
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture) {
        Engine::Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

bool TextureUpload::Fill(SDL_Texture* texture, const Filler& fill)
{
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        Engine::Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
        return false;
    }
    const bool filled = fill(static_cast<uint8_t*>(pixels), pitch);
    SDL_UnlockTexture(texture);
    return filled;
}

SdlPtr<SDL_Texture> TextureUpload::Create(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba, Rows rows,
                                          bool* allOpaque)
{
    SdlPtr<SDL_Texture> texture = CreateBlank(renderer, width, height);
    if (!texture || !Update(texture.get(), width, height, rgba, rows, allOpaque))
        return nullptr;
    return texture;
}

SdlPtr<SDL_Texture> TextureUpload::CreateFilled(SDL_Renderer* renderer, int width, int height, const Filler& fill)
{
    SdlPtr<SDL_Texture> texture = CreateBlank(renderer, width, height);
    if (!texture || !Fill(texture.get(), fill))
        return nullptr;
    return texture;
}

bool TextureUpload::Update(SDL_Texture* texture, int width, int height, const uint8_t* rgba, Rows rows, bool* allOpaque)
{
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    uint32_t all = 0xFFFFFFFFu;
    const bool filled = Fill(texture, [&](uint8_t* pixels, int pitch) {
        for (int row = 0; row < height; ++row) {
            const int sourceRow = rows == Rows::FromTop ? row : height - 1 - row;
            auto* target = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(row) * pitch);
            all &= ConvertRow(rgba + static_cast<size_t>(sourceRow) * rowBytes, target, width);
        }
        return true;
    });
    if (filled && allOpaque)
        *allOpaque = (all >> 24) == 0xFFu;
    return filled;
}

}  // namespace Render
