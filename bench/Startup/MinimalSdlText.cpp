// The floor for the game's start-up: a program that opens a font and shows one text with SDL2 and
// SDL_ttf, made the way the game makes its frames (a window with an accelerated, synchronised
// renderer and the software one as fallback; or a software renderer on a memory surface), then
// prints the monotonic clock as the game's --report-first-frame does and exits.
//
//   minimal_sdl_text FONT.ttf (--window | --offscreen) WIDTHxHEIGHT
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* text = "NỐI CHỮ";
constexpr int pointSize = 74;

int Fail(const char* what)
{
    std::fprintf(stderr, "minimal_sdl_text: %s: %s\n", what, SDL_GetError());
    return 1;
}

bool DrawText(SDL_Renderer* renderer, TTF_Font* font, int width, int height)
{
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rendered);
    const SDL_Rect where{(width - rendered->w) / 2, (height - rendered->h) / 2, rendered->w, rendered->h};
    SDL_FreeSurface(rendered);
    if (!texture)
        return false;
    SDL_SetRenderDrawColor(renderer, 18, 8, 46, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_DestroyTexture(texture);
    return true;
}

void ReportFirstFrame()
{
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "first frame at %.6f s (monotonic)\n", now);
}

}  // namespace

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    if (argc != 4 || std::sscanf(argv[3], "%dx%d", &width, &height) != 2 ||
        (std::strcmp(argv[2], "--window") != 0 && std::strcmp(argv[2], "--offscreen") != 0)) {
        std::fprintf(stderr, "usage: minimal_sdl_text FONT.ttf (--window | --offscreen) WIDTHxHEIGHT\n");
        return 2;
    }
    const bool windowed = std::strcmp(argv[2], "--window") == 0;
    if (SDL_Init(windowed ? SDL_INIT_VIDEO : 0) != 0)
        return Fail("SDL_Init");
    if (TTF_Init() != 0)
        return Fail("TTF_Init");
    TTF_Font* font = TTF_OpenFont(argv[1], pointSize);
    if (!font)
        return Fail("TTF_OpenFont");

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (windowed) {
        window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window)
            return Fail("SDL_CreateWindow");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface)
            return Fail("SDL_CreateRGBSurfaceWithFormat");
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer)
        return Fail("SDL_CreateRenderer");
    if (!DrawText(renderer, font, width, height))
        return Fail("drawing the text");
    if (windowed)
        SDL_RenderPresent(renderer);
    else
        SDL_RenderFlush(renderer);
    ReportFirstFrame();

    SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (surface)
        SDL_FreeSurface(surface);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
