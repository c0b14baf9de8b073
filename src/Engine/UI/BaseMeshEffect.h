#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

// A mesh modifier: while enabled, the graphic on the same object passes every mesh it builds
// through ModifyMesh before it is drawn (in component order when there are several).
class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace Engine
