#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// Clips the graphics of its object and everything below it to its rectangle (the on-screen box
// around it), for drawing and for pointer hits.
class RectMask2D : public Behaviour {
public:
    ENGINE_COMPONENT(RectMask2D)
};

}  // namespace Engine
