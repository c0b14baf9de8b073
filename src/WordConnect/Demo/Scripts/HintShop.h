#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Progress/HintCredits.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <cstdint>

namespace Vyn::WordConnect::Demo {

// Hints for coins. A hint button whose level balance is spent offers the hints of its kind bought
// earlier, else one at its price: pressing buys it (the coins and the hint in one save) and uses it
// at once. A bought hint a play takes is written as used when the level ends, so a level lost to a
// crash gives it back.
class HintShop : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(HintShop)

    using HintKind = Korvel::WordConnect::HintKind;

    enum class Source { Level, Bought, Purchase };
    struct Offer {
        Source source = Source::Level;
        int32_t count = 0;  // the level's or the bought hints left
        int64_t price = 0;  // of a purchase
        bool usable = false;
    };

    // What the kind's button offers in this state.
    static Offer OfferFor(const WordConnectState& state, HintKind kind);
    static int32_t LevelBalance(const WordConnectState& state, HintKind kind);

    // The hint button: the level's hint, else a bought one, else one bought now.
    void Press(HintKind kind);
    void SetController(WordConnectManager* controller) { _controller = controller; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The button of a level hint, as the level's balance alone would show it.
    static bool Available(const WordConnectState& state, HintKind kind);
    // Whether a hint of the kind would show something now.
    static bool Revealable(const WordConnectState& state, HintKind kind);
    void Reveal(HintKind kind);
    void AddHint(HintKind kind, int32_t count);
    void CommitUsedHints();

    Engine::Ref<WordConnectManager> _controller;
};

}  // namespace Vyn::WordConnect::Demo
