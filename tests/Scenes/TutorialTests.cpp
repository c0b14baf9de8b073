#include "Engine/Core/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Progress/ProgressStore.h"
#include "Progress/TutorialProgress.h"
#include "Scenes/Support/ShellFixture.h"
#include "WordConnect/Demo/Scripts/FirstLevelTutorial.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"

#include <algorithm>

namespace ShellTests {
namespace {

using namespace Engine;
using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::TutorialProgress;
using Vyn::WordConnect::Demo::FirstLevelTutorial;
using Vyn::WordConnect::Demo::LetterInputUI;

class TutorialTest : public ShellFixture {
protected:
    FirstLevelTutorial& Tutorial() const { return *FindFirstObjectByType<FirstLevelTutorial>(); }
    float HandOpacity() const { return Find("Tutorial Hand")->GetComponent<CanvasGroup>()->alpha(); }
    std::u16string FirstWord() const { return controller->Configuration()->WordVectors().front().WordHintPair->Word; }

    // The hand shows, in the first half of its pass, on a wheel button of the word it spells.
    void ExpectTheHandOnTheWord()
    {
        float shown = 0.0f;
        for (int frame = 0; frame < 30 && shown < 1.0f; ++frame) {
            host.Step();
            shown = HandOpacity();
        }
        ASSERT_EQ(shown, 1.0f);
        const Vector2 hand = RectTransformUtility::WorldToScreenPoint(nullptr, Find("Tutorial Hand")->transform()->position());
        const auto* wheel = FindFirstObjectByType<LetterInputUI>();
        const auto& letters = controller->AvailableLetters();
        bool onALetter = false;
        for (size_t i = 0; i < letters.size(); ++i) {
            const Rect button = RectTransformUtility::ScreenRect(*wheel->LetterInputs()[i]->Rect());
            onALetter = onALetter || (button.Contains(hand) && FirstWord().find(letters[i].letter) != std::u16string::npos);
        }
        EXPECT_TRUE(onALetter) << "the fingertip on a letter of " << Engine::Text::ToUtf8(FirstWord());
    }
};

// A new profile's first level: the hand shows how to spell until a word is found; then a tip by
// each hint button, one after another. The next start shows neither; another profile sees them anew.
TEST_F(TutorialTest, TheHandAndTheHintTipsShowOncePerProfile)
{
    player->OpenLevel(1);
    EXPECT_TRUE(Tutorial().IsGuiding());
    ExpectTheHandOnTheWord();
    player->Spell(FirstWord().substr(0, 1));  // no word: the hand goes on
    EXPECT_TRUE(Tutorial().IsGuiding());
    player->Spell(FirstWord());
    EXPECT_FALSE(Tutorial().IsGuiding());
    EXPECT_EQ(HandOpacity(), 0.0f);
    EXPECT_TRUE(TutorialProgress::Seen(TutorialProgress::HandStep));
    host.StepSeconds(0.5f);
    EXPECT_EQ(Tutorial().ShownTips(), 1) << "one tip at a time";
    host.StepSeconds(3.0f * (FirstLevelTutorial::TipSeconds + 0.6f));
    EXPECT_EQ(Tutorial().ShownTips(), 0);
    for (const char* step : {"letterHint", "wordHint", "clueHint"})
        EXPECT_TRUE(TutorialProgress::Seen(step)) << step;

    controller->ForceRestart();
    host.StepSeconds(1.0f);
    EXPECT_FALSE(Tutorial().IsGuiding());
    EXPECT_EQ(Tutorial().ShownTips(), 0);

    ProgressStore::SelectProfile("0f8fad5b-d9cb-469f-a165-70867728950e", Korvel::WordConnect::ProgressData{}, false);
    controller->ForceRestart();
    EXPECT_TRUE(Tutorial().IsGuiding()) << "a profile of its own";
    ExpectTheHandOnTheWord();
}

// Replaying it from the settings: the flag is reset for the profile in play.
TEST_F(TutorialTest, AResetShowsTheHandAgain)
{
    TutorialProgress::MarkSeen(TutorialProgress::HandStep);
    player->OpenLevel(1);
    EXPECT_FALSE(Tutorial().IsGuiding());
    TutorialProgress::Reset();
    controller->ForceRestart();
    EXPECT_TRUE(Tutorial().IsGuiding());
}

}  // namespace
}  // namespace ShellTests
