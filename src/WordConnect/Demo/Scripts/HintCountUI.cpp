/*
 * Shows one hint button's offer and keeps it in step with the game state. An update asks HintShop
 * for the offer of this button's kind, and ShowOffer puts it on the widgets. While enabled, the
 * object also listens to the wallet and progress stores, so a change in either leads back through
 * the base class's StateUpdated.
 */
#include "WordConnect/Demo/Scripts/HintCountUI.h"

#include "Progress/ProgressStore.h"
#include "Progress/WalletStore.h"

#include <string>

namespace Vyn::WordConnect::Demo {

using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::WalletStore;

void HintCountUI::UpdateUI(const WordConnectState& state) { ShowOffer(HintShop::OfferFor(state, Kind())); }

void HintCountUI::ShowOffer(const HintShop::Offer& offer)
{
    const bool purchase = offer.source == HintShop::Source::Purchase;
    _textField->SetText(std::to_string(offer.count));
    // The badge and the price tag exclude each other: a purchase shows the tag, the other sources
    // show the badge. These price parts may be unset, whereas the label, button and canvas group
    // are used unchecked.
    if (_countBadge)
        _countBadge->SetActive(!purchase);
    if (_priceTag)
        _priceTag->SetActive(purchase);
    if (_priceText)
        _priceText->SetText(std::to_string(offer.price));
    _hintButton->SetInteractable(offer.usable);
    _canvasGroup->SetAlpha(offer.usable ? 1.0f : UnavailableOpacity);
}

void HintCountUI::SetParts(Engine::TextLabel* textField, Engine::Button* hintButton, Engine::CanvasGroup* canvasGroup)
{
    _textField = textField;
    _hintButton = hintButton;
    _canvasGroup = canvasGroup;
}

void HintCountUI::SetPriceParts(Engine::GameObject* countBadge, Engine::GameObject* priceTag, Engine::TextLabel* priceText)
{
    _countBadge = countBadge;
    _priceTag = priceTag;
    _priceText = priceText;
}

// Coins earned, spent or merged in, and a profile switched, change what can be bought.
void HintCountUI::OnEnable()
{
    StateUpdateUI::OnEnable();
    // The handler is a member of the base class, so the object is passed as that type; OnDisable
    // must use the same pair to remove it.
    WalletStore::Changed.Subscribe(static_cast<StateUpdateUI*>(this), &StateUpdateUI::StateUpdated);
    ProgressStore::Changed.Subscribe(static_cast<StateUpdateUI*>(this), &StateUpdateUI::StateUpdated);
}

void HintCountUI::OnDisable()
{
    StateUpdateUI::OnDisable();
    WalletStore::Changed.Unsubscribe(static_cast<StateUpdateUI*>(this), &StateUpdateUI::StateUpdated);
    ProgressStore::Changed.Unsubscribe(static_cast<StateUpdateUI*>(this), &StateUpdateUI::StateUpdated);
}

}  // namespace Vyn::WordConnect::Demo
