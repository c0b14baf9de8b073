#pragma once

namespace Engine {

class RectTransform;

// A child's layout sizes along an axis (0 horizontal, 1 vertical): the largest that any layout
// element on its object reports; no element means 0 (and no flexibility).
class LayoutUtility {
public:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;  // never below min
        float flexible = 0.0f;
    };
    // All three in one pass over the object's components.
    static Sizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace Engine
