#include "Platform/Services/TestAdOverlay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UIFactory.h"
#include "Platform/Services/OverlayUi.h"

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
    RectTransform* canvas = OverlayUi::Canvas(objectName, sortingOrder);
    OverlayUi::Panel(UIFactory::Stretch("Backdrop", canvas), backdrop);
    RectTransform* frame = OverlayUi::Card("Frame", canvas, {680, 960});
    UIFactory::Label(UIFactory::Rect("Label", frame, {0, 360}, {460, 60}), "Quảng cáo thử nghiệm", 30,
                     Color::White().WithAlpha(0.8f));
    RectTransform* card = UIFactory::Rect("Card", frame, {0, 0}, {620, 620});
    OverlayUi::Panel(card, banner);
    UIFactory::Label(UIFactory::Rect("Headline", card, {0, 150}, {560, 160}), "Test Ad", 96, ink, FontStyle::Bold);
    UIFactory::Label(UIFactory::Rect("Body", card, {0, -40}, {540, 140}),
                     "Đây là quảng cáo thử nghiệm. Xem hết để nhận 1 gợi ý chữ.", 30, ink);
    UIFactory::Label(UIFactory::Rect("Unit", card, {0, -250}, {560, 40}), unitId, 20, ink.WithAlpha(0.7f));

    auto* overlay = canvas->gameObject()->AddComponent<TestAdOverlay>();
    overlay->countdown_ = UIFactory::Label(UIFactory::Rect("Countdown", frame, {0, -380}, {640, 60}), "", 34,
                                           Color::White(), FontStyle::Bold);
    Engine::Button* close = OverlayUi::Button("Close Button", frame, {290, 432}, {96, 96}, "×", closeFace);
    close->onClick().Subscribe(overlay, &TestAdOverlay::Close);
    overlay->shownAt_ = Time::realtimeSinceStartup();
    overlay->onRewarded_ = std::move(onRewarded);
    overlay->onClosed_ = std::move(onClosed);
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
    if (auto rewarded = std::exchange(onRewarded_, {}))
        rewarded();
    Close();
}

void TestAdOverlay::ShowRemaining(double remaining)
{
    const double shownSeconds = std::ceil(remaining);
    countdown_->SetText("Nhận thưởng sau " + std::to_string(static_cast<int>(shownSeconds)) + " giây");
    // The count goes down by one (or the ad ends) this much later.
    Redraw::RequestAt(Time::realtimeSinceStartup() + remaining - (shownSeconds - 1.0));
}

void TestAdOverlay::Close()
{
    auto closed = std::exchange(onClosed_, {});
    Dismiss();
    if (closed)
        closed();
}

void TestAdOverlay::Dismiss()
{
    onRewarded_ = nullptr;
    onClosed_ = nullptr;
    Destroy(gameObject());
}

}  // namespace Platform::Services
