#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "WordConnect/Runtime/Scripts/DataScripts/Grid2D.h"

namespace Vyn::WordConnect {

// The grid view's cell objects of a built layout, [x, y] over the letter grid's bounding box.
class TileGrid : public Grid2D<Engine::Ref<Engine::GameObject>> {
public:
    using Grid2D::Grid2D;
};

}  // namespace Vyn::WordConnect
