#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
class Widgets;
}
namespace Vyn::MinigameBase::UI {
class CoinBalanceUI;
}
namespace Vyn::WordConnect::Demo {
class BonusWordsUI;
class ColorThemeController;
class HintCountUI;
}  // namespace Vyn::WordConnect::Demo

namespace Scenes {

// The coin and bonus-word pieces of the screens: the coin balance, the bonus counter with the
// words flying to it, and the price tag of a hint button.
class CoinWidgets {
public:
    explicit CoinWidgets(const Engine::Widgets& ui) : ui_(ui) {}

    // A pill with a coin and the balance; its size, for placing it beside what is there.
    static constexpr Engine::Vector2 pillSize{136, 60};
    Vyn::MinigameBase::UI::CoinBalanceUI* CoinPill(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                                   Engine::Color face, Engine::Color text) const;

    // A tile like a hint button's, with the bonus words' mark and their count.
    Vyn::WordConnect::Demo::BonusWordsUI* BonusCounter(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                                       Vyn::WordConnect::Demo::ColorThemeController& theme) const;

    // The words that fly from `origin` to the counter, drawn on a layer of their own in `canvas`.
    void BonusFlight(Engine::Transform* canvas, Engine::Transform* templates, Engine::RectTransform* origin,
                     Vyn::WordConnect::Demo::BonusWordsUI* counter, Vyn::WordConnect::Demo::ColorThemeController& theme) const;

    // Across the foot of a hint button, shown instead of its count badge when a hint must be bought.
    void PriceTag(Vyn::WordConnect::Demo::HintCountUI* view, Engine::GameObject* countBadge) const;

private:
    const Engine::Widgets& ui_;
};

}  // namespace Scenes
