#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

namespace Engine {
class Image;
class Transform;
class Widgets;
}  // namespace Engine

namespace Korvel::WordConnect {

class PrivacyOptionsButton;
class RewardedHintButton;

// The game screen's ad controls on the panel that holds the wheel: the rewarded-hint button where
// the scene puts it, its status line along the panel's lower right edge, and the privacy options
// link at its lower left. Both stay hidden until the ads service shows them.
struct AdControls {
    RewardedHintButton* rewardedHint = nullptr;
    PrivacyOptionsButton* privacyOptions = nullptr;
    // For the colour theme: the button's face, its badge and its icon.
    Engine::Image* rewardedHintFace = nullptr;
    Engine::Image* rewardedHintBadge = nullptr;
    Engine::Image* rewardedHintIcon = nullptr;

    // `hintPosition`: the rewarded-hint button's centre from the panel's centre; `ink`: the text on
    // its light badge. The button is shaped as the other hint buttons: rounded, with its icon.
    static AdControls Build(const Engine::Widgets& ui, Engine::Transform* panel, Engine::Vector2 hintPosition,
                            Engine::Color ink);
};

}  // namespace Korvel::WordConnect
