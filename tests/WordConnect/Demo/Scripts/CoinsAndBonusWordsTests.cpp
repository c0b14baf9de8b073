#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "Progress/CoinRules.h"
#include "Progress/WalletStore.h"
#include "WordConnect/Demo/Scripts/BonusWordBook.h"
#include "WordConnect/Demo/Scripts/HintShop.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;
using Korvel::WordConnect::CoinRules;
using Korvel::WordConnect::HintKind;
using Korvel::WordConnect::WalletStore;
using Words = std::vector<std::u16string>;

float Distance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

void Earn(int64_t coins)
{
    WalletStore::StageEarn(coins);
    WalletStore::Save();
}

class CoinsAndBonusWordsTest : public ScreenFixture {
protected:
    // stone, notes, set; the list's "tone" and "one" are bonus words, "eon" is rejected.
    void StartWithBonusWords(int letterHints = 0, int wordHints = 0, int clueHints = 0)
    {
        controller->SetBonusWordSources(
            std::make_shared<WordList>(u"en", Words{u"one", u"stone", u"tone"}, Words{u"net"}, Words{u"eon"}),
            std::make_shared<BonusWordBook>());
        auto level = MakeLevel({{u"stone", 0, 0, false, u"a small rock"}, {u"notes", 1, 0, true, u"short letters"},
                                {u"set", 4, 0, true, u"a group"}},
                               letterHints, wordHints, clueHints);
        level->SetLevelNumber(4);
        Start(level);
    }

    std::vector<GameObject*> FlyingWords() const
    {
        std::vector<GameObject*> words;
        for (Transform* child : Find("Canvas/Bonus Flight Layer")->transform()->children())
            words.push_back(child->gameObject());
        return words;
    }
    std::string FlyingText(GameObject* word) const { return word->GetComponentInChildren<TextLabel>()->text(); }
    std::string Coins() const { return TextOf("Canvas/Safe Area/Wheel Panel/Coins/Balance"); }
    bool Usable(const std::string& path) const { return Find(path)->GetComponent<Engine::Button>()->interactable(); }
    float Opacity(const std::string& path) const { return Find(path)->GetComponent<CanvasGroup>()->alpha(); }
};

TEST_F(CoinsAndBonusWordsTest, ABonusWordFliesFromTheBubbleToTheCounterWhichCountsIt)
{
    StartWithBonusWords();
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Bonus Words/Count/Value"), "0");
    EXPECT_EQ(Coins(), "0");
    const Vector3 bubble = Find("Canvas/Safe Area/Wheel Panel/Spelled Word")->transform()->position();
    const Vector3 counter = Find("Canvas/Safe Area/Wheel Panel/Bonus Words")->transform()->position();

    Spell(u"tone");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Bonus Words/Count/Value"), "1");
    EXPECT_EQ(Coins(), std::to_string(CoinRules::PerBonusWord));
    ASSERT_EQ(FlyingWords().size(), 1u);
    GameObject* flying = FlyingWords().front();
    EXPECT_EQ(FlyingText(flying), "TONE");
    EXPECT_LT(Distance(flying->transform()->position(), bubble), 1.0f);
    host.StepSeconds(0.35f);
    const Vector3 midway = flying->transform()->position();
    EXPECT_LT(Distance(midway, counter), Distance(bubble, counter) * 0.9f);
    EXPECT_GT(Distance(midway, counter), 1.0f);
    host.StepSeconds(0.5f);
    EXPECT_TRUE(FlyingWords().empty());  // landed
    EXPECT_GT(Find("Canvas/Safe Area/Wheel Panel/Bonus Words")->transform()->localScale().x, 1.0f);  // the counter pops
    host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Find("Canvas/Safe Area/Wheel Panel/Bonus Words")->transform()->localScale().x, 1.0f);

    // Spelled again: said, not counted or paid again; a rejected word flies nowhere.
    Spell(u"tone");
    Spell(u"eon");
    ASSERT_EQ(FlyingWords().size(), 1u);
    EXPECT_EQ(FlyingText(FlyingWords().front()), "ĐÃ TÌM: TONE");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Bonus Words/Count/Value"), "1");
    EXPECT_EQ(Coins(), std::to_string(CoinRules::PerBonusWord));
    host.StepSeconds(1.2f);
    EXPECT_TRUE(FlyingWords().empty());

    // A replay of the level shows the words found before.
    controller->ForceRestart();
    host.Step();
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Bonus Words/Count/Value"), "1");
}

// Each hint button, its level's hints spent: the price instead of the count, greyed while the coins
// do not reach it, and a press buys the hint and uses it.
TEST_F(CoinsAndBonusWordsTest, ASpentHintButtonShowsItsPriceAndBuysWithCoins)
{
    StartWithBonusWords();
    struct Case {
        std::string button;
        HintKind kind;
    };
    for (const Case& hint : {Case{"Canvas/Safe Area/Wheel Panel/Letter Hint", HintKind::Letter}, Case{"Canvas/Safe Area/Wheel Panel/Word Hint", HintKind::Word},
                             Case{"Canvas/Safe Area/Wheel Panel/Clue Hint", HintKind::Clue}}) {
        SCOPED_TRACE(hint.button);
        const int64_t price = CoinRules::PriceOf(hint.kind);
        EXPECT_TRUE(Find(hint.button + "/Price")->activeSelf());
        EXPECT_FALSE(Find(hint.button + "/Count")->activeSelf());
        EXPECT_EQ(TextOf(hint.button + "/Price/Amount"), std::to_string(price));
        Earn(price - 1);
        EXPECT_FALSE(Usable(hint.button));
        EXPECT_EQ(Opacity(hint.button), 0.5f);
        driver.Click(*FindRect(hint.button));
        EXPECT_EQ(WalletStore::Balance(), price - 1);

        Earn(1);  // the button follows the coins
        EXPECT_TRUE(Usable(hint.button));
        EXPECT_EQ(Opacity(hint.button), 1.0f);
        const auto state = controller->WordConnectState();
        const size_t hintedBefore = state->CompletelyHintedWords.size();
        driver.Click(*FindRect(hint.button));
        EXPECT_EQ(WalletStore::Balance(), 0);
        EXPECT_EQ(Coins(), "0");
        EXPECT_EQ(WalletStore::Credits(hint.kind), 0);  // bought and used
        if (hint.kind == HintKind::Clue)
            EXPECT_TRUE(state->CurrentRevealedDescriptiveHint);
        else if (hint.kind == HintKind::Word)
            EXPECT_EQ(state->CompletelyHintedWords.size(), hintedBefore + 1);
        else
            EXPECT_TRUE(std::any_of(state->HintOptions.begin(), state->HintOptions.end(), [](const auto& option) {
                return std::count(option->LetterRevealed.begin(), option->LetterRevealed.end(), true) > 0;
            }));
        EXPECT_EQ(HintShop::LevelBalance(*state, hint.kind), 0);
    }
    // A clue while one is shown would show nothing: not for sale then.
    Earn(CoinRules::PriceOf(HintKind::Clue));
    EXPECT_FALSE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint"));
}

// A hint bought in a play that never ended (the game was killed) is offered again as a count, and
// used without coins.
TEST_F(CoinsAndBonusWordsTest, AHintBoughtBeforeIsOfferedAsACount)
{
    Earn(CoinRules::PriceOf(HintKind::Letter));
    ASSERT_TRUE(WalletStore::Buy(HintKind::Letter));
    StartWithBonusWords(1);
    const std::string button = "Canvas/Safe Area/Wheel Panel/Letter Hint";
    EXPECT_EQ(TextOf(button + "/Count/Value"), "1");  // the level's own first
    driver.Click(*FindRect(button));
    EXPECT_EQ(TextOf(button + "/Count/Value"), "1");  // then the bought one
    EXPECT_TRUE(Find(button + "/Count")->activeSelf());
    EXPECT_FALSE(Find(button + "/Price")->activeSelf());
    driver.Click(*FindRect(button));
    EXPECT_TRUE(Find(button + "/Price")->activeSelf());
    EXPECT_EQ(WalletStore::Balance(), 0);
    EXPECT_EQ(WalletStore::Snapshot().hints.letter, 1);  // used up when the level ends
    controller->ForceStop();
    EXPECT_EQ(WalletStore::Snapshot().hints.letter, 0);
}

// A new bonus word is a word found, one spelled again a repeat; a hint bought with coins is a hint
// used, though its balance is where it was.
TEST_F(CoinsAndBonusWordsTest, BonusWordsAndBoughtHintsHaveTheSoundsOfWordsAndHints)
{
    const auto recorder = std::make_shared<AudioRecorder>();
    Audio::Install(recorder);
    StartWithBonusWords();
    const auto outcomes = [&recorder] {
        std::vector<std::string> names;
        for (const std::string& name : recorder->soundNames()) {
            if (name != "letter-select")
                names.push_back(name);
        }
        return names;
    };
    Spell(u"tone");
    Spell(u"tone");
    Spell(u"eon");
    EXPECT_EQ(outcomes(), (std::vector<std::string>{"word-found", "word-repeat", "word-wrong"}));

    recorder->Clear();
    const int64_t coins = WalletStore::Balance();  // the bonus word's
    Earn(CoinRules::PriceOf(HintKind::Letter));
    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Letter Hint"));
    EXPECT_EQ(WalletStore::Balance(), coins) << "bought";
    EXPECT_EQ(recorder->soundNames(), std::vector<std::string>{"hint"});
}

}  // namespace
}  // namespace ScreenTests
