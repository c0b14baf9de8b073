/*
 * Decides what a hint button offers and carries out a press on it. OfferFor and Press follow the
 * same order: the level's own balance, then hints bought earlier, then a purchase. A bought hint
 * is lent to the level's balance so that it is revealed the same way as a level hint, and is taken
 * back if the reveal did not use it. Used credits are committed on the controller's Cleanup event.
 */
#include "WordConnect/Demo/Scripts/HintShop.h"

#include "Progress/CoinRules.h"
#include "Progress/ProgressStore.h"
#include "Progress/WalletStore.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Korvel::WordConnect::CoinRules;
using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::WalletStore;

int32_t HintShop::LevelBalance(const WordConnectState& state, HintKind kind)
{
    switch (kind) {
    case HintKind::Letter: return state.LetterHintBalance;
    case HintKind::Word: return state.WordHintBalance;
    case HintKind::Clue: return state.DescriptiveHintBalance;
    }
    return 0;
}

bool HintShop::Available(const WordConnectState& state, HintKind kind)
{
    // Letter and word hints pass here without a look at the board. A clue needs at least one word
    // whose description is still hidden, so an empty list gives false.
    if (kind != HintKind::Clue)
        return true;
    const auto& options = state.HintOptions;
    return std::any_of(options.begin(), options.end(), [](const auto& hint) { return !hint->DescriptionRevealed; });
}

// Coins are only asked for a hint that shows something: a clue while another is shown does not.
bool HintShop::Revealable(const WordConnectState& state, HintKind kind)
{
    if (state.HintOptions.empty() || !Available(state, kind))
        return false;
    return kind != HintKind::Clue || !state.CurrentRevealedDescriptiveHint;
}

HintShop::Offer HintShop::OfferFor(const WordConnectState& state, HintKind kind)
{
    const int32_t balance = LevelBalance(state, kind);
    // With 2 level hints and 3 bought ones the offer is the 2 level hints; the bought ones show
    // when the level's balance reaches 0.
    if (balance > 0)
        return {Source::Level, balance, 0, Available(state, kind)};
    const bool revealable = Revealable(state, kind);
    if (const int32_t bought = WalletStore::Credits(kind); bought > 0)
        return {Source::Bought, bought, 0, revealable};
    const int64_t price = CoinRules::PriceOf(kind);
    // A balance equal to the price is enough, but quarantined progress rules out buying whatever
    // the balance.
    const bool affordable = !ProgressStore::Quarantined() && WalletStore::Balance() >= price;
    return {Source::Purchase, 0, price, revealable && affordable};
}

void HintShop::Press(HintKind kind)
{
    WordConnectManager* controller = _controller.get();
    if (!controller || !controller->IsGameActive() || !controller->WordConnectState())
        return;
    const auto state = controller->WordConnectState();
    if (LevelBalance(*state, kind) > 0) {
        Reveal(kind);
        return;
    }
    // The order matters: Buy runs only when the hint would show something and no credit is left,
    // so no coins go on a useless hint or while a bought one waits.
    if (!Revealable(*state, kind) || (WalletStore::Credits(kind) <= 0 && !WalletStore::Buy(kind)))
        return;
    WalletStore::UseCredit(kind);
    AddHint(kind, 1);
    Reveal(kind);
    // A reveal that found nothing to show leaves the hint bought, for later.
    if (controller->WordConnectState() == state && LevelBalance(*state, kind) > 0) {
        AddHint(kind, -1);
        WalletStore::ReturnCredit(kind);
    }
}

void HintShop::Reveal(HintKind kind)
{
    WordConnectManager& controller = *_controller;
    switch (kind) {
    case HintKind::Letter: controller.RevealLetterHint(); break;
    case HintKind::Word: controller.RevealWordHint(); break;
    case HintKind::Clue: controller.RevealDescriptiveHint(); break;
    }
}

void HintShop::AddHint(HintKind kind, int32_t count)
{
    _controller->AddHints(kind == HintKind::Letter ? count : 0, kind == HintKind::Word ? count : 0,
                          kind == HintKind::Clue ? count : 0);
}

void HintShop::OnEnable()
{
    // A controller given through SetController takes precedence over the shared instance.
    if (!_controller)
        _controller = WordConnectManager::Instance();
    if (_controller)
        _controller->Cleanup.Subscribe(this, &HintShop::CommitUsedHints);
}

void HintShop::OnDisable()
{
    if (_controller)
        _controller->Cleanup.Unsubscribe(this, &HintShop::CommitUsedHints);
}

void HintShop::CommitUsedHints() { WalletStore::CommitUsedCredits(); }

}  // namespace Vyn::WordConnect::Demo
