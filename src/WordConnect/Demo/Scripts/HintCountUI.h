#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/HintShop.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

#include <cstdint>

namespace Vyn::WordConnect::Demo {

// A hint button with its remaining count: usable and opaque while the hint is available, greyed
// to half opacity and not interactable otherwise. Once the level's hints of its kind are spent it
// shows the hints bought earlier, else the price of one (see HintShop), and follows the coins.
class HintCountUI : public StateUpdateUI {
public:
    static constexpr float UnavailableOpacity = 0.5f;

    void UpdateUI(const WordConnectState& state) override;
    virtual HintShop::HintKind Kind() const = 0;

    void SetParts(Engine::TextLabel* textField, Engine::Button* hintButton, Engine::CanvasGroup* canvasGroup);
    // The count's badge, and the price tag shown in its place when a hint must be bought.
    void SetPriceParts(Engine::GameObject* countBadge, Engine::GameObject* priceTag, Engine::TextLabel* priceText);
    Engine::Button* HintButton() const { return _hintButton.get(); }
    Engine::GameObject* PriceTag() const { return _priceTag.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOffer(const HintShop::Offer& offer);

    Engine::Ref<Engine::TextLabel> _textField;
    Engine::Ref<Engine::Button> _hintButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _countBadge;
    Engine::Ref<Engine::GameObject> _priceTag;
    Engine::Ref<Engine::TextLabel> _priceText;
};

}  // namespace Vyn::WordConnect::Demo
