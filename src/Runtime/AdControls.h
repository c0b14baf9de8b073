#pragma once

#include "Engine/Core/Color.h"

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

// The game screen's ad controls, as the scene lays them out on its 720 × 1280 canvas: the
// rewarded-hint button at the lower right with its status line along the bottom edge, and the
// privacy options link at the lower left. Both stay hidden until the ads service shows them.
struct AdControls {
    struct Style {
        std::shared_ptr<Engine::Sprite> face;  // the hint buttons' shape (sliced)
        float pixelsPerUnitMultiplier = 1.0f;
        Engine::Color ink;                     // text on the light badge
        std::filesystem::path artFolder;       // none: no icon (headless runs)
    };

    RewardedHintButton* rewardedHint = nullptr;
    PrivacyOptionsButton* privacyOptions = nullptr;
    // For the colour theme: the button's face and its badge.
    Engine::Image* rewardedHintFace = nullptr;
    Engine::Image* rewardedHintBadge = nullptr;

    static AdControls Build(Engine::Transform* canvas, const Style& style);
};

}  // namespace Korvel::WordConnect
