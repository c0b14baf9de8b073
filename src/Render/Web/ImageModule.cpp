#include "Render/ImageModule.h"

#include "Render/SdlImageCodec.h"

namespace Render {

// The page links SDL_image with the game: nothing to load.
ImageCodec* ImageModule::Codec() { return wordconnect_image_codec(); }

}  // namespace Render
