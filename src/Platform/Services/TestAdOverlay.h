#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class TextLabel;
}

namespace Platform::Services {

// The desktop test advertisement: drawn above everything for `durationSeconds` of real time with a
// countdown. At the end of the countdown it reports the reward and closes by itself; its close
// button ends it early, without a reward.
class TestAdOverlay final : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(TestAdOverlay)

    static constexpr float durationSeconds = 5.0f;
    static constexpr int sortingOrder = 32000;
    static constexpr const char* objectName = "Test Advertisement";

    static TestAdOverlay* Open(const std::string& unitId, std::function<void()> onRewarded,
                               std::function<void()> onClosed);

    // What the close button does.
    void Close();
    // Takes the overlay away without reporting anything (the ad was destroyed).
    void Dismiss();

protected:
    void Update() override;

private:
    void ShowRemaining(double remaining);

    Engine::Ref<Engine::TextLabel> countdown_;
    double shownAt_ = 0.0;
    std::function<void()> onRewarded_;
    std::function<void()> onClosed_;
};

}  // namespace Platform::Services
