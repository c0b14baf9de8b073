#pragma once

#include <vector>

namespace Engine {

class Behaviour;
class ILayoutController;
class ILayoutElement;
class RectTransform;

// Runs the layout controllers: every frame at the end of the frame for all of them, or at once for
// one subtree. Inputs are gathered children first, then sizes and positions are set parents first,
// the horizontal axis before the vertical one.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildAll();

    // Controllers (layout groups, size fitters) register while enabled.
    static void Register(Behaviour* owner, ILayoutController* controller, ILayoutElement* element);
    static void Unregister(Behaviour* owner);

private:
    static void Rebuild(const RectTransform* root);
};

}  // namespace Engine
