#pragma once

#include "Engine/UI/BaseMeshEffect.h"
#include "MinigameBase/Runtime/UI/FlipType.h"

namespace Vyn::MinigameBase::UI {

// Mirrors or turns a UI image by moving its vertex positions; colours and texture coordinates stay
// with their vertices.
class UIFlip : public Engine::BaseMeshEffect {
public:
    ENGINE_COMPONENT(UIFlip)

    FlipType flipType() const { return _flipType; }
    void SetFlipType(FlipType type) { _flipType = type; }

    // Needs a quad's four vertices at least; a smaller mesh is left alone.
    void ModifyMesh(Engine::VertexHelper& mesh) override;

private:
    FlipType _flipType = FlipType::FLIP_X;
};

}  // namespace Vyn::MinigameBase::UI
