#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

// Keeps its rectangle on the screen's safe area, whose parent covers the whole screen (a
// screen-space canvas, or a rectangle stretched over one): its anchors are the safe area's
// fractions of the screen, its offsets zero. Follows changes of size and insets every frame.
class SafeAreaRect : public Behaviour {
public:
    ENGINE_COMPONENT(SafeAreaRect)

    // The anchors now, at once.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    Rect appliedSafeArea_;
    Vector2 appliedScreen_;
};

}  // namespace Engine
