#pragma once

#include "Render/ImageCodec.h"

namespace Render {

// The image codec: through the image module on the desktop, linked in the browser build
// (Web/ImageModule.cpp).
class ImageModule {
public:
    ImageModule() = delete;

    // Null when the module does not load: then no image decodes or saves, said once in the log
    // (after the loader's error).
    static ImageCodec* Codec();
};

}  // namespace Render
