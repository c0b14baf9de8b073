#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/FontMetrics.h"

#include <string>

namespace Engine {

class RectTransform;
class TextLabel;
class Transform;

// The rectangles and labels that screens built in code are made of.
class UIFactory {
public:
    UIFactory() = delete;

    // Anchored at `anchor` of the parent (its centre by default), placed by its `pivot`.
    static RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                               Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f});
    // Fills its parent.
    static RectTransform* Stretch(const std::string& name, Transform* parent);
    // Centred, wrapping, never a raycast target.
    static TextLabel* Label(RectTransform* rect, const std::string& text, float size, Color color,
                            FontStyle style = FontStyle::Normal);
};

}  // namespace Engine
