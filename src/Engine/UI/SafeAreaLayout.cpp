/*
 * Polls the screen every frame and, when its size or safe area has changed, picks an arrangement,
 * rescales the canvas and refits the content rectangle. The rules run last, so they see the new
 * layout, and only if the resulting Frame differs or this is the first pass since enabling.
 */
#include "Engine/UI/SafeAreaLayout.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaRect.h"
#include "Engine/UI/Widgets.h"

#include <algorithm>

namespace Engine {

SafeAreaLayout::Arrangement SafeAreaLayout::ArrangementFor(Vector2 screen)
{
    return screen.x > screen.y ? Arrangement::Landscape : Arrangement::Portrait;
}

float SafeAreaLayout::ScaleFor(const Rect& safeArea, Vector2 reference)
{
    // An empty safe area gives 1 because Refresh divides by the scale.
    if (safeArea.width <= 0 || safeArea.height <= 0)
        return 1.0f;
    // The tighter axis decides: 1080 by 2160 pixels against 720 by 1280 gives 1.5 and 1.6875, so
    // 1.5.
    return std::min(safeArea.width / reference.x, safeArea.height / reference.y);
}

RectTransform* SafeAreaLayout::Content()
{
    if (!content_) {
        content_ = Widgets::Stretch("Safe Area", transform());
        content_->gameObject()->AddComponent<SafeAreaRect>();
    }
    return content_.get();
}

void SafeAreaLayout::AddRule(Rule rule)
{
    rules_.push_back(std::move(rule));
    // Before the first Refresh there is no valid frame; the rule then waits for that pass.
    if (applied_)
        rules_.back()(frame_);
}

void SafeAreaLayout::OnEnable()
{
    applied_ = false;
    Refresh();
}

void SafeAreaLayout::Update() { Refresh(); }

void SafeAreaLayout::Refresh()
{
    const Vector2 screen(static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1)));
    const Rect safe = Screen::safeArea();
    if (applied_ && safe == appliedSafeArea_ && screen == appliedScreen_)
        return;
    const bool first = !applied_;
    applied_ = true;
    appliedSafeArea_ = safe;
    appliedScreen_ = screen;

    const Arrangement arrangement = ArrangementFor(screen);
    const float scale = ScaleFor(safe, arrangement == Arrangement::Landscape ? landscapeReference : portraitReference);
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(scale);
        canvas->UpdateScreenRect();
    }
    // Applied here so that rules need not wait for the rectangle's own Update.
    Content()->GetComponent<SafeAreaRect>()->Apply();

    const Frame frame{arrangement, safe.size() / scale, screen / scale};
    // Going from 720 by 1280 to 1440 by 2560 with a full safe area doubles the scale but leaves
    // the frame equal, so no rule runs.
    if (!first && frame == frame_)
        return;
    frame_ = frame;
    for (const Rule& rule : rules_)
        rule(frame_);
}

}  // namespace Engine
