#pragma once

namespace Render {

// SDL_ttf and SDL_image, initialised once per process on first use and kept until it ends (fonts
// and textures cached by the engine may outlive any one renderer).
class SdlLibraries {
public:
    // Throws std::runtime_error when a library cannot start.
    static void EnsureInitialised();
};

}  // namespace Render
