/*
 * Plays through the game with a recorder as its audio output and compares the names, pitches,
 * times and music it collects with what each action should cause. Input goes through the simulated
 * pointer, as drags over the wheel's letters and clicks on buttons, so the sounds come from the
 * game's own reactions. Tests clear the recorder between stages to keep a stage's sounds apart,
 * and step the host's clock where an animation, fade or delayed result has to run first. Most
 * expectations are exact sequences, in which a surplus sound fails as surely as a missing one.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/GameSounds.h"
#include "Scenes/Support/ShellFixture.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Support/SpellOnWheel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using namespace Engine;
using Vyn::MinigameBase::GameSound;
using Vyn::MinigameBase::GameSounds;
using Vyn::WordConnect::Demo::LetterInputUI;
using Vyn::WordConnect::Demo::ResultsUI;
using ::testing::ElementsAreArray;

std::string Name(GameSound sound) { return std::string(GameSounds::NameOf(sound)); }

// The game with its sounds going to a recorder.
class SoundTest : public ShellFixture {
protected:
    // The recorder is already constructed when this body runs, because member initializers come
    // first. Sounds made while the base fixture was set up are not in it.
    SoundTest() { Audio::Install(recorder); }

    // Two wheel buttons that spell no word of the level.
    std::vector<size_t> NoWord() const
    {
        // Positions in the available letters are returned as wheel button indices, so this relies
        // on the wheel keeping its buttons in the same order.
        const auto& letters = controller->AvailableLetters();
        const auto& words = controller->WordConnectState()->WordsInCrossword;
        for (size_t a = 0; a < letters.size(); ++a) {
            for (size_t b = 0; b < letters.size(); ++b) {
                const std::u16string spelled{letters[a].letter, letters[b].letter};
                // Buttons are compared by index, not by letter: one button cannot be used twice in
                // a pair, but two buttons with the same letter may form one.
                if (a != b && std::none_of(words.begin(), words.end(), [&](const auto& w) { return Text::EqualsIgnoreCase(w, spelled); }))
                    return {a, b};
            }
        }
        // The function returns a value, so it can't use a fatal assertion. It records a failure
        // and returns an empty list instead.
        ADD_FAILURE() << "every pair of letters is a word";
        return {};
    }
    static const LetterInputUI& Wheel() { return *FindFirstObjectByType<LetterInputUI>(); }
    static Vector2 PointOf(size_t button) { return UITestDriver::Center(*Wheel().LetterInputs()[button]->Rect()); }
    void Drag(const std::vector<size_t>& buttons) { TestSupport::DragOverWheel(driver, Wheel(), buttons); }
    std::u16string FirstWord() const { return controller->Configuration()->WordVectors().front().WordHintPair->Word; }

    std::vector<std::string> LetterRun(size_t letters) const { return std::vector<std::string>(letters, Name(GameSound::LetterSelected)); }

    std::shared_ptr<AudioRecorder> recorder = std::make_shared<AudioRecorder>();
};

// The test has three stages, each starting from a cleared recorder: a first spelling with a step
// back, a repeat followed by a wrong word, and the rest of the level up to its results.
TEST_F(SoundTest, ADragAFoundWordARepeatAWrongWordAndAFinishedLevelSoundInOrder)
{
    player->OpenLevel(1);
    recorder->Clear();
    const std::vector<size_t> word = TestSupport::WheelButtonsFor(*controller, FirstWord());
    // The drag below steps back to the letter before the last, at index size - 2, which needs at
    // least two letters.
    ASSERT_GE(word.size(), 2u);

    // Over the whole word, back off its last letter, onto it again, and let go.
    driver.Press(PointOf(word.front()));
    for (size_t i = 1; i < word.size(); ++i)
        driver.MoveTo(PointOf(word[i]));
    driver.MoveTo(PointOf(word[word.size() - 2]));
    driver.MoveTo(PointOf(word.back()));
    driver.Release(PointOf(word.back()));
    // A word of three letters gives six sounds: three selections, one removal, one more selection
    // and the found word.
    std::vector<std::string> expected = LetterRun(word.size());
    expected.push_back(Name(GameSound::LetterRemoved));
    expected.push_back(Name(GameSound::LetterSelected));
    expected.push_back(Name(GameSound::WordFound));
    EXPECT_THAT(recorder->soundNames(), ElementsAreArray(expected));

    // Each letter of the drag a step higher than the one before; the letter taken back and
    // spelled again sounds as it did.
    const auto& sounds = recorder->sounds();
    for (size_t i = 0; i < word.size(); ++i)
        EXPECT_FLOAT_EQ(sounds[i].pitch, GameSounds::LetterPitch(static_cast<int>(i)));
    for (size_t i = 1; i < word.size(); ++i)
        EXPECT_GT(sounds[i].pitch, sounds[i - 1].pitch);
    // The letters take indices 0 to n - 1, the removal n, and the letter spelled again n + 1. For
    // three letters, sound 4 must have the pitch of sound 2.
    EXPECT_FLOAT_EQ(sounds[word.size() + 1].pitch, sounds[word.size() - 1].pitch);

    recorder->Clear();
    Drag(word);
    const std::vector<size_t> wrong = NoWord();
    Drag(wrong);
    // The repeated word still sounds letter by letter before it is turned down, and the wrong pair
    // follows in the same recording. With a word of three letters that makes 3 + 1 + 2 + 1 = 7
    // sounds.
    expected = LetterRun(word.size());
    expected.push_back(Name(GameSound::WordAlreadyFound));
    const std::vector<std::string> wrongRun = LetterRun(wrong.size());
    expected.insert(expected.end(), wrongRun.begin(), wrongRun.end());
    expected.push_back(Name(GameSound::WrongWord));
    EXPECT_THAT(recorder->soundNames(), ElementsAreArray(expected));

    recorder->Clear();
    const auto report = player->SolveLevel();
    // The time is taken right after solving, before the clock is stepped on, so it can serve as
    // the start of the reveal delay.
    const double finished = host.now();
    EXPECT_EQ(recorder->soundNames().back(), Name(GameSound::WordFound)) << "the last word";
    // The wait covers the reveal delay, half a second of slack and 0.3 seconds for each of up to
    // three stars.
    host.StepSeconds(ResultsUI::FinishRevealDelay + 0.5f + 3 * 0.3f);
    std::vector<std::string> finale{Name(GameSound::LevelComplete)};
    finale.insert(finale.end(), static_cast<size_t>(report.stars), Name(GameSound::Star));
    const std::vector<std::string> names = recorder->soundNames();
    ASSERT_GE(names.size(), finale.size());
    // The recording also holds the sounds of the words just spelled, so only its tail is compared.
    // With two stars the tail is three names long: the completion and two stars.
    EXPECT_THAT(std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(finale.size()), names.end()), ElementsAreArray(finale));
    // This is the first sound of the tail. With ten names and a tail of three it is index 7. The
    // check below allows 0.05 seconds for the clock moving in steps.
    const auto& complete = recorder->sounds()[names.size() - finale.size()];
    EXPECT_GE(complete.time, finished + ResultsUI::FinishRevealDelay - 0.05) << "as the results appear";
}

TEST_F(SoundTest, HintsShufflesButtonsAndPagesHaveTheirOwnSounds)
{
    Click("Next Button");
    // Nothing is cleared before this, so the exact match also requires that no sound was made
    // between installing the recorder and the click.
    EXPECT_THAT(recorder->soundNames(), ElementsAreArray({Name(GameSound::PageTurn)}));
    WaitForRebuild();
    Click("Previous Button");
    WaitForRebuild();
    player->OpenLevel(1);
    recorder->Clear();

    Click("Letter Hint");
    Click("Shuffle Button");
    host.StepSeconds(0.1f);
    Click("Shuffle Button");  // still moving: no shuffle, no sound
    host.StepSeconds(1.0f);
    Click("Pause Button");
    // Four clicks give three sounds. The hint and the shuffle are heard as themselves without a
    // button press on top, and the second shuffle adds nothing.
    EXPECT_THAT(recorder->soundNames(),
                ElementsAreArray({Name(GameSound::HintUsed), Name(GameSound::Shuffle), Name(GameSound::ButtonPress)}));
}

// The music of each screen, paused while the level is paused or the app is away, for as long as
// either holds: regaining the focus under the open menu leaves it paused.
TEST_F(SoundTest, TheMusicFollowsTheScreensAndPausesWhileAnyReasonHolds)
{
    const std::string levelSelectMusic(GameSounds::NameOf(Vyn::MinigameBase::GameMusic::LevelSelect));
    const std::string levelMusic(GameSounds::NameOf(Vyn::MinigameBase::GameMusic::Level));
    EXPECT_EQ(recorder->music(), levelSelectMusic);
    player->OpenLevel(1);
    host.StepSeconds(2.5f);  // the level select's music fades out, the level's in
    EXPECT_EQ(recorder->music(), levelMusic);
    EXPECT_FALSE(recorder->musicPaused());

    Application::NotifyFocus(false);
    EXPECT_TRUE(recorder->musicPaused()) << "focus lost";
    Application::NotifyFocus(true);
    // One step lets the game react to the focus change. The pause itself was checked without a
    // step, so it has to take effect within the notification.
    host.Step();
    EXPECT_TRUE(controller->IsPaused()) << "leaving the window mid-level opens the in-game menu";
    EXPECT_TRUE(recorder->musicPaused()) << "the menu is still open";
    host.StepSeconds(0.7f);
    // The background pause begins while the menu is open, so the two reasons overlap. Resuming
    // then removes just one of them, and the music may not restart until the other ends.
    Application::NotifyPause(true);
    Click(popup->ResumeButton()->gameObject());
    host.Step();
    EXPECT_TRUE(recorder->musicPaused()) << "still in the background";
    Application::NotifyPause(false);
    EXPECT_FALSE(recorder->musicPaused());

    // Home leaves the level paused under the level select, whose music plays.
    Click("Pause Button");
    host.StepSeconds(0.7f);
    Click(popup->HomeButton()->gameObject());
    host.StepSeconds(2.5f);
    // The level is still paused here while the music plays, so whether the music is paused cannot
    // be read from the controller's state alone.
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_EQ(recorder->music(), levelSelectMusic);
    EXPECT_FALSE(recorder->musicPaused());
}

}  // namespace
}  // namespace ShellTests
