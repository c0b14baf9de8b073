#include "Render/SdlLibraries.h"

#include "Render/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Render {

void SdlLibraries::EnsureInitialised()
{
    static const bool initialised = [] {
        if (TTF_Init() != 0)
            throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
        // Runs after the fonts made later are gone (exit handlers and statics unwind in reverse).
        std::atexit([] {
            FontFace::CloseAll();
            TTF_Quit();
            SDL_Quit();
        });
        return true;
    }();
    (void)initialised;
}

}  // namespace Render
