#pragma once

#include "Render/Backend.h"

namespace Render {

// No drawing, no window: the engine's built-in font metrics keep layout deterministic; image
// files still decode, so scenes load their art as they would on screen.
class HeadlessBackend final : public Backend {
public:
    HeadlessBackend();

    void RenderFrame() override {}
};

}  // namespace Render
