#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// Scales its rectangle down, never up, so that it fits inside its parent's rectangle less a
// margin on every side: a card keeps its authored layout and shrinks as a whole on a screen too
// small for it. Checked after every frame's Update.
class ShrinkToFit : public Behaviour {
public:
    ENGINE_COMPONENT(ShrinkToFit)

    float margin() const { return margin_; }
    void SetMargin(float margin) { margin_ = margin; }

    // The scale now, at once.
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    float margin_ = 16.0f;
};

}  // namespace Engine
