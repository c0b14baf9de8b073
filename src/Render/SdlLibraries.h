#pragma once

namespace Render {

// SDL_ttf, initialised once per process on first use and kept until it ends (fonts cached by the
// engine outlive any one renderer); SDL is shut down at exit.
class SdlLibraries {
public:
    // Throws std::runtime_error when a library cannot start.
    static void EnsureInitialised();
};

}  // namespace Render
