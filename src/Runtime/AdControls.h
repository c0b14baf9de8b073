#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

#include <filesystem>
#include <memory>

namespace Engine {
class Image;
class Sprite;
class Transform;
}  // namespace Engine

namespace Korvel::WordConnect {

class PrivacyOptionsButton;
class RewardedHintButton;

// The game screen's ad controls on the panel that holds the wheel: the rewarded-hint button where
// the scene puts it, its status line along the panel's lower right edge, and the privacy options
// link at its lower left. Both stay hidden until the ads service shows them.
struct AdControls {
    struct Style {
        std::shared_ptr<Engine::Sprite> face;  // the hint buttons' shape (sliced)
        float pixelsPerUnitMultiplier = 1.0f;
        Engine::Color ink;                     // text on the light badge
        std::filesystem::path artFolder;       // none: no icon (headless runs)
    };

    RewardedHintButton* rewardedHint = nullptr;
    PrivacyOptionsButton* privacyOptions = nullptr;
    // For the colour theme: the button's face, its badge and its icon.
    Engine::Image* rewardedHintFace = nullptr;
    Engine::Image* rewardedHintBadge = nullptr;
    Engine::Image* rewardedHintIcon = nullptr;

    // `hintPosition`: the rewarded-hint button's centre from the panel's centre.
    static AdControls Build(Engine::Transform* panel, Engine::Vector2 hintPosition, const Style& style);
};

}  // namespace Korvel::WordConnect
