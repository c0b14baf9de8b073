/*
 * Scales a rectangle uniformly by the tighter of its width and height ratios to the parent's room.
 */
#include "Engine/UI/ShrinkToFit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

void ShrinkToFit::Fit()
{
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect)
        return;
    const Vector2 own = rect->rect().size();
    const Vector2 room = rect->parentRect().size() - Vector2(2 * margin_, 2 * margin_);
    float scale = 1.0f;
    // A 400 by 300 rectangle in 200 by 300 of room gets 0.5. An empty one keeps 1, which avoids
    // dividing by zero.
    if (own.x > 0 && own.y > 0)
        scale = std::clamp(std::min(room.x / own.x, room.y / own.y), 0.0f, 1.0f);
    if (rect->localScale().x != scale || rect->localScale().y != scale)
        rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Engine
