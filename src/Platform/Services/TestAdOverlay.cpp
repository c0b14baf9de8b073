/*
 * Open builds the widgets, attaches the component to the canvas object and stores both callbacks.
 * From then on Update measures real time from shownAt_, refreshes the countdown and, when it runs
 * out, reports the reward and goes through Close. A filled onClosed_ also marks the ad as open:
 * Update does nothing while it is empty, so the countdown runs only if Open was given one.
 */
#include "Platform/Services/TestAdOverlay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"

#include <cmath>
#include <utility>

namespace Platform::Services {

using namespace Engine;

namespace {

constexpr Color backdrop{0.05f, 0.05f, 0.08f, 0.9f};
constexpr Color banner{0.98f, 0.75f, 0.18f, 1.0f};
constexpr Color ink{0.1f, 0.08f, 0.05f, 1.0f};
constexpr Color closeFace{0.42f, 0.42f, 0.48f, 1.0f};  // stands out from the backdrop, white reads on it

}  // namespace

TestAdOverlay* TestAdOverlay::Open(const std::string& unitId, std::function<void()> onRewarded,
                                   std::function<void()> onClosed)
{
    constexpr Vector2 centre = Widgets::centre;
    RectTransform* canvas = Widgets::OverlayCanvas(objectName, sortingOrder);
    Widgets::Plain(Widgets::Stretch("Backdrop", canvas), backdrop);
    RectTransform* frame = Widgets::Card("Frame", canvas, {680, 960});
    Widgets::Label(Widgets::Rect("Label", frame, centre, {0, 360}, {460, 60}), "Quảng cáo thử nghiệm", 30,
                   Color::White().WithAlpha(0.8f), FontStyle::Normal);
    RectTransform* card = Widgets::Rect("Card", frame, centre, {0, 0}, {620, 620});
    Widgets::Plain(card, banner);
    Widgets::Label(Widgets::Rect("Headline", card, centre, {0, 150}, {560, 160}), "Test Ad", 96, ink);
    Widgets::Label(Widgets::Rect("Body", card, centre, {0, -40}, {540, 140}),
                   "Đây là quảng cáo thử nghiệm. Xem hết để nhận 1 gợi ý chữ.", 30, ink, FontStyle::Normal);
    Widgets::Label(Widgets::Rect("Unit", card, centre, {0, -250}, {560, 40}), unitId, 20, ink.WithAlpha(0.7f), FontStyle::Normal);

    auto* overlay = canvas->gameObject()->AddComponent<TestAdOverlay>();
    overlay->countdown_ = Widgets::Label(Widgets::Rect("Countdown", frame, centre, {0, -380}, {640, 60}), "", 34, Color::White());
    Image* closeImage = Widgets::Plain(Widgets::Rect("Close Button", frame, centre, {290, 432}, {96, 96}), closeFace);
    Engine::Button* close = Widgets::CaptionedButton(closeImage, "×", 30, Color::White());
    close->onClick().Subscribe(overlay, &TestAdOverlay::Close);
    overlay->shownAt_ = Time::realtimeSinceStartup();
    overlay->onRewarded_ = std::move(onRewarded);
    overlay->onClosed_ = std::move(onClosed);
    // The label was created empty; this gives it its first text and asks for the first redraw
    // without waiting for an Update.
    overlay->ShowRemaining(durationSeconds);
    return overlay;
}

void TestAdOverlay::Update()
{
    if (!onClosed_)
        return;  // closed earlier this frame
    const double remaining = durationSeconds - (Time::realtimeSinceStartup() - shownAt_);
    if (remaining > 0.0) {
        ShowRemaining(remaining);
        return;
    }
    // Moved out before the call, so the reward is reported at most once, and the function being
    // run stays alive even if it calls Dismiss, which clears the member.
    if (auto rewarded = std::exchange(onRewarded_, {}))
        rewarded();
    Close();
}

void TestAdOverlay::ShowRemaining(double remaining)
{
    // Rounding up keeps the label from reading 0 while time is left. With 3.2 seconds remaining it
    // shows 4 and the redraw is asked for 3.2 - (4 - 1) = 0.2 seconds from now, when the count
    // turns to 3.
    const double shownSeconds = std::ceil(remaining);
    countdown_->SetText("Nhận thưởng sau " + std::to_string(static_cast<int>(shownSeconds)) + " giây");
    // The count goes down by one (or the ad ends) this much later.
    Redraw::RequestAt(Time::realtimeSinceStartup() + remaining - (shownSeconds - 1.0));
}

void TestAdOverlay::Close()
{
    // Taken out first because Dismiss clears both callbacks. It is called last, once the overlay
    // has let go of its state and asked for its own destruction. A second Close finds it empty and
    // reports nothing.
    auto closed = std::exchange(onClosed_, {});
    Dismiss();
    if (closed)
        closed();
}

void TestAdOverlay::Dismiss()
{
    // With both callbacks empty, an Update that still comes after this returns at once and reports
    // neither a reward nor a close.
    onRewarded_ = nullptr;
    onClosed_ = nullptr;
    Destroy(gameObject());
}

}  // namespace Platform::Services
