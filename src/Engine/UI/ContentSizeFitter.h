#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/ILayoutController.h"

namespace Engine {

// Sizes its own rectangle to the layout size of its object's content (a layout group or a text).
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    ENGINE_COMPONENT(ContentSizeFitter)

    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
