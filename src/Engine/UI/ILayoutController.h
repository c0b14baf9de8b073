#pragma once

namespace Engine {

// Sets sizes and positions during a layout rebuild: horizontal values first, then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of their own rectangle (size fitters) run before those of their children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace Engine
