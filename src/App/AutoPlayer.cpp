/*
 * Plays levels by sending the game pointer or key events and stepping a simulated host until the
 * screens respond. Run prepares the stores, picks the first open level, loads the scene and then
 * loops: solve, check the save, print a JSON line, press next. Screen changes are awaited through
 * StepUntil, which turns one that never comes into Stuck. Order matters: the level select must be
 * ready before OpenLevel, a level must be in play before SolveLevel, and it must have finished
 * before PressNextLevel.
 */
#include "App/AutoPlayer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/AudioSettings.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectKeyboard.h"
#include "Progress/ProgressRules.h"
#include "Progress/ProgressStore.h"
#include "Progress/WalletStore.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/SceneRegistry.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <algorithm>
#include <vector>

namespace App {

using namespace Engine;
using Korvel::WordConnect::ProgressRules;
using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::WalletStore;
using Vyn::MinigameBase::LevelSelect::LevelSelect;
using Vyn::MinigameBase::LevelSelect::LevelSelectKeyboard;
using Vyn::WordConnect::WordConnectManager;
using Vyn::WordConnect::WordConnectResult;
using Vyn::WordConnect::Demo::LetterInputUI;
using Vyn::WordConnect::Demo::ResultsUI;
using Vyn::WordConnect::Editor::WordConnectLevelSelectHandler;

namespace {

// Long enough for every fade and appear animation of the screens, with room to spare.
constexpr float screenSeconds = 5.0f;
// A player's moment to find the next word, and to try one more word on the wheel.
constexpr float thinkSeconds = 1.5f;
constexpr float bonusThinkSeconds = 0.5f;

// Wraps each UTF-16 unit in a one-character string for the comparison, so a stored word and the
// wheel may differ in case.
bool SameLetter(char16_t a, char16_t b) { return Text::EqualsIgnoreCase(std::u16string(1, a), std::u16string(1, b)); }

}  // namespace

std::string AutoPlayer::LevelReport::ToJson() const
{
    // The values are all numbers, so they are joined without quoting or escaping.
    return "{\"level\": " + std::to_string(level) + ", \"timeTaken\": " + ResultsUI::FormatFloat(result.timeTaken) +
           ", \"finalScore\": " + ResultsUI::FormatFloat(result.finalScore) +
           ", \"displayScore\": " + ResultsUI::FormatFloat(result.displayScore) + ", \"stars\": " + std::to_string(stars) +
           ", \"bonusWords\": " + std::to_string(bonusWords) + ", \"coins\": " + std::to_string(coins) + "}";
}

AutoPlayer::AutoPlayer(TestHost& host, Input input) : host_(host), input_(input), driver_(host)
{
    // Both objects are looked up once and kept as plain pointers, so the player must not be used
    // after their scene is gone.
    controller_ = FindFirstObjectByType<WordConnectManager>();
    handler_ = FindFirstObjectByType<WordConnectLevelSelectHandler>();
    if (!controller_ || !handler_)
        throw Stuck("the game screen with its level select is not loaded");
}

void AutoPlayer::StepUntil(const char* what, float seconds, const std::function<bool()>& done)
{
    // The deadline is in the host's time, not real time. The condition is tested before the first
    // step, so one that already holds costs no frame, and it is tested once more after the step
    // that passes the deadline.
    const double end = host_.now() + seconds;
    while (!done()) {
        if (host_.now() > end)
            throw Stuck(std::string("gave up waiting for ") + what);
        host_.Step();
    }
}

void AutoPlayer::RequireAvailable(int level) const
{
    if (!handler_->IsLevelAvailable(level))
        throw Stuck("level " + std::to_string(level) + " cannot be played: its level file is missing or was refused (see the log)");
}

void AutoPlayer::WaitForLevelSelect()
{
    StepUntil("the level select", screenSeconds, [this] {
        // The screen pointer can still be null here, so it is tested before anything reads through
        // it.
        const LevelSelect* screen = handler_->Screen();
        return screen && handler_->IsLevelSelectionVisible() && handler_->ScreenGroup()->alpha() >= 1.0f &&
               screen->PaginationState()->ControlsAreEnabled() && !screen->LevelButtons().empty();
    });
}

std::optional<int> AutoPlayer::NextLevelToPlay()
{
    const auto progress = ProgressStore::Snapshot();
    for (int level = 1; level <= ProgressRules::LevelCount; ++level) {
        // Levels count from 1 but the array from 0, so level 1 reads levels[0]. Locked levels are
        // passed over, so the result is also empty when only locked ones remain uncompleted.
        if (!progress.levels[static_cast<size_t>(level - 1)].completed && ProgressRules::IsUnlocked(progress, level))
            return level;
    }
    return std::nullopt;
}

void AutoPlayer::Click(GameObject* object)
{
    // The cast is unchecked: pass only UI objects, whose transform is a RectTransform.
    driver_.Click(*static_cast<RectTransform*>(object->transform()));
}

void AutoPlayer::OpenLevel(int level)
{
    RequireAvailable(level);
    LevelSelect* screen = handler_->Screen();
    auto* pagination = screen->PaginationState();
    // Pages count from 0. With 20 items per page, level 20 gives 19 / 20 = 0 and level 21 gives 20
    // / 20 = 1.
    const int page = (level - 1) / pagination->ItemsPerPage();
    while (pagination->CurrentPage != page) {
        ChangePage(pagination->CurrentPage < page ? 1 : -1);
        // Paging goes one page at a time, and CurrentPage is compared again only once the controls
        // accept input.
        StepUntil("the next page", screenSeconds, [pagination] { return pagination->ControlsAreEnabled(); });
    }
    PressLevelButton(level);
    StepUntil("the level to start", screenSeconds, [this, level] {
        // An active game alone is not enough: it must be the requested level, with the level
        // select gone, before the wheel gets any input.
        return controller_->IsGameActive() && handler_->CurrentLevel() == level && !handler_->IsLevelSelectionVisible();
    });
    host_.StepFrames(3);  // layout, and the wheel's first arrangement
}

void AutoPlayer::ChangePage(int direction)
{
    if (input_ == Input::Keyboard) {
        driver_.PressKey(direction > 0 ? KeyCode::PageDown : KeyCode::PageUp);
        return;
    }
    const char* arrowName = direction > 0 ? "Safe Area/Next Button" : "Safe Area/Previous Button";
    Transform* arrow = handler_->Screen()->transform()->Find(arrowName);
    if (!arrow)
        throw Stuck(std::string("the level select has no ") + arrowName);
    Click(arrow->gameObject());
}

// With the keyboard: the arrows take the focus to the level's button, Enter presses it.
void AutoPlayer::PressLevelButton(int level)
{
    const auto& buttons = handler_->Screen()->LevelButtons();
    // Entries may be null, hence the test before LevelNumber(). OpenLevel has already turned to
    // the page that holds the level.
    const auto button = std::find_if(buttons.begin(), buttons.end(), [level](const auto& b) { return b && b->LevelNumber() == level; });
    if (button == buttons.end())
        throw Stuck("the level select shows no button for level " + std::to_string(level));
    if (input_ == Input::Pointer) {
        Click((*button)->gameObject());
        return;
    }
    const auto* keys = FindFirstObjectByType<LevelSelectKeyboard>();
    if (!keys)
        throw Stuck("the level select takes no keys");
    // The focus is compared with the button's position in the list, not with its level number.
    // With the focus at 0 and the target at 2, the loop below presses the right arrow twice.
    const int target = static_cast<int>(button - buttons.begin());
    if (keys->FocusIndex() < 0)
        driver_.PressKey(KeyCode::RightArrow);  // the first key shows the focus
    while (keys->FocusIndex() != target)
        driver_.PressKey(keys->FocusIndex() < target ? KeyCode::RightArrow : KeyCode::LeftArrow);
    driver_.PressKey(KeyCode::Return);
}

void AutoPlayer::Spell(const std::u16string& word)
{
    if (input_ == Input::Keyboard)
        Type(word);
    else
        Drag(word);
    // This frame follows the release or Enter, so the game can act on the word before the caller
    // looks at the outcome.
    host_.Step();
}

void AutoPlayer::Drag(const std::u16string& word)
{
    const auto* wheel = FindFirstObjectByType<LetterInputUI>();
    if (!wheel)
        throw Stuck("the game screen has no letter wheel");
    const auto& letters = controller_->AvailableLetters();
    // Each wheel button serves once per word. For ADD on a wheel holding A, D, D, the second D
    // skips the used index 1 and takes index 2.
    std::vector<bool> used(letters.size(), false);
    Vector2 point;
    for (size_t i = 0; i < word.size(); ++i) {
        size_t index = 0;
        while (index < letters.size() && (used[index] || !SameLetter(letters[index].letter, word[i])))
            ++index;
        if (index == letters.size())
            throw Stuck("the wheel has no free button for a letter of " + Text::ToUtf8(word));
        used[index] = true;
        // The index found in AvailableLetters also selects the button, so both lists must be in
        // the same order.
        point = UITestDriver::Center(*wheel->LetterInputs()[index]->Rect());
        if (i == 0)
            driver_.Press(point);
        else
            driver_.MoveTo(point);
    }
    driver_.Release(point);
}

// Each letter typed as an input method sends it, then Enter.
void AutoPlayer::Type(const std::u16string& word)
{
    for (const char16_t letter : word)
        driver_.Type(Text::ToUtf8(letter));
    // Checked before Enter, so a word with a dropped letter is reported here instead of being
    // submitted short.
    if (controller_->WordConnectState()->CurrentWordInput.size() != word.size())
        throw Stuck("the wheel did not take every typed letter of " + Text::ToUtf8(word));
    driver_.PressKey(KeyCode::Return);
}

AutoPlayer::LevelReport AutoPlayer::SolveLevel()
{
    // Filled by the Finish event during one of the steps below; once it is set, no further placed
    // word is spelled.
    std::optional<WordConnectResult> finished;
    // The handler refers to this frame: the subscription ends with it, however it is left.
    const Engine::ScopedConnection onFinish =
        controller_->Finish.Subscribe([&finished](WordConnectResult result) { finished = result; });
    const auto& placed = controller_->Configuration()->WordVectors();
    const auto& bonusWords = controller_->LevelBonusWords();
    for (size_t i = 0; i < placed.size() && !finished; ++i) {
        // Bonus words go in just before the last answer, while the level is still open. With three
        // placed words they are spelled at i = 2, ahead of the third.
        if (i + 1 == placed.size() && bonusWords) {
            for (const std::u16string& word : bonusWords->All()) {
                host_.StepSeconds(bonusThinkSeconds);
                Spell(word);
            }
        }
        host_.StepSeconds(thinkSeconds);
        Spell(placed[i].WordHintPair->Word);
    }
    // No wait follows the loop, so Finish must have arrived by the frame that ends the last Spell.
    if (!finished)
        throw Stuck("level " + std::to_string(handler_->CurrentLevel()) + " did not finish after every word was spelled");
    const int found = static_cast<int>(controller_->WordConnectState()->BonusWordsFound.size());
    // The values are positional and follow the field order of LevelReport. Several are plain
    // integers, so a swapped pair would still compile.
    return {handler_->CurrentLevel(), *finished, ResultsUI::StarCount(finished->finalScore), found, WalletStore::Balance()};
}

void AutoPlayer::PressNextLevel()
{
    const auto* results = FindFirstObjectByType<ResultsUI>();
    StepUntil("the results panel", screenSeconds, [results] {
        const GameObject* panel = results->Panel();
        const auto* group = panel->GetComponent<CanvasGroup>();
        // A panel without a CanvasGroup has no fade to wait for and counts as shown once it is
        // active.
        return panel->activeInHierarchy() && (!group || group->alpha() >= 1.0f);
    });
    // Taken before the press, because CurrentLevel() is expected to change with it. Checking
    // availability first gives the real reason instead of a timeout.
    const int next = handler_->CurrentLevel() + 1;
    RequireAvailable(next);
    if (input_ == Input::Keyboard)
        driver_.PressKey(KeyCode::Return);
    else
        Click(results->NextLevelButton()->gameObject());
    StepUntil("the next level to start", screenSeconds, [this, next, results] {
        // The old results panel must be gone too, otherwise the next level's wait for results
        // could be met by this one.
        return controller_->IsGameActive() && handler_->CurrentLevel() == next && !results->Panel()->activeSelf();
    });
    host_.StepFrames(3);
}

// The level is recorded when it finishes; a scripted run never reports a level that is not stored.
void AutoPlayer::RequireSaved()
{
    // Quarantine is tested first because it has its own message. A save still pending after the
    // level finished counts as failed, and the fallback text covers a store that gives no fault.
    if (ProgressStore::Quarantined())
        throw NotSaved("the progress store is damaged; recover it from the account panel");
    if (ProgressStore::SavePending()) {
        const auto fault = ProgressStore::StoreFault();
        throw NotSaved(fault ? fault->Describe() : "the save failed");
    }
}

int AutoPlayer::Run(TestHost& host, int levels, std::ostream& out, Input input)
{
    Scenes::SceneRegistry::RegisterAll();
    ProgressStore::Initialize();
    Vyn::MinigameBase::AudioSettings::Load();
    // Reads the progress store, so it comes after Initialize. When nothing is left, the run ends
    // successfully without loading the scene.
    const std::optional<int> first = NextLevelToPlay();
    if (!first) {
        out << NothingLeftMessage << '\n';
        return 0;
    }
    SceneManager::LoadScene(Scenes::DemoPortraitScene::name);
    // The constructor below looks up objects of the scene, so the host steps once after the load.
    host.Step();
    AutoPlayer player(host, input);
    player.WaitForLevelSelect();
    player.OpenLevel(*first);
    // The count is compared after a level is solved and printed, so levels must be at least 1; a
    // value of 2 prints two lines.
    for (int played = 1;; ++played) {
        const LevelReport report = player.SolveLevel();
        RequireSaved();
        // std::endl flushes each line, so finished levels are already written out if a later one
        // throws.
        out << report.ToJson() << std::endl;
        if (played == levels)
            return 0;
        // Running out of levels before the requested count is still a success, with the message
        // after the last report.
        if (!player.handler_->HasNextLevel()) {
            out << NothingLeftMessage << '\n';
            return 0;
        }
        player.PressNextLevel();
    }
}

}  // namespace App
