/*
 * Runs the tutorial from the controller's events. A started level either loops the hand animation
 * or, if the profile has seen it, schedules the hint tips; the first found word ends the hand,
 * marks it seen and brings the tips. Each pass of the hand picks the next unfound word, maps its
 * letters to wheel buttons and tweens the hand across them. Everything on screen is driven by
 * routines of this component, so HideAll can end it at one stroke when a level stops or another
 * starts.
 */
#include "WordConnect/Demo/Scripts/FirstLevelTutorial.h"

#include "Engine/Core/Text.h"
#include "Progress/TutorialProgress.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Korvel::WordConnect::TutorialProgress;
using Tweening::Easing;
using Tweening::VynTween;

namespace {

constexpr float appearSeconds = 0.25f;
constexpr float pressSeconds = 0.15f;
constexpr float glideSeconds = 0.45f;
constexpr float releaseSeconds = 0.3f;
constexpr float restSeconds = 0.6f;
constexpr float pressedScale = 0.85f;
constexpr float tipFadeSeconds = 0.3f;

}  // namespace

void FirstLevelTutorial::SetHand(Engine::RectTransform* hand, Engine::CanvasGroup* group, LetterInputUI* wheel)
{
    _hand = hand;
    _handGroup = group;
    _wheel = wheel;
}

void FirstLevelTutorial::AddHintTip(std::string step, Engine::CanvasGroup* tip, Balance balance)
{
    _tips.push_back({std::move(step), tip, std::move(balance)});
}

void FirstLevelTutorial::OnEnable()
{
    _controller = WordConnectManager::Instance();
    // Hidden before the controller is checked, so that hand and tips stay invisible even where no
    // level can start. SetHand must have run by now, since the group is used unchecked.
    _handGroup->SetAlpha(0.0f);
    for (const HintTip& tip : _tips)
        tip.group->SetAlpha(0.0f);
    if (!_controller)
        return;
    _controller->Started.Subscribe(this, &FirstLevelTutorial::LevelStarted);
    _controller->WordSubmitted.Subscribe(this, &FirstLevelTutorial::Submitted);
    _controller->Cleanup.Subscribe(this, &FirstLevelTutorial::HideAll);
}

void FirstLevelTutorial::OnDisable()
{
    if (!_controller)
        return;
    _controller->Started.Unsubscribe(this, &FirstLevelTutorial::LevelStarted);
    _controller->WordSubmitted.Unsubscribe(this, &FirstLevelTutorial::Submitted);
    _controller->Cleanup.Unsubscribe(this, &FirstLevelTutorial::HideAll);
}

int FirstLevelTutorial::ShownTips() const
{
    // A tip counts from the first trace of its fade-in to the end of its fade-out; one still
    // waiting for its turn has alpha 0 and does not.
    return static_cast<int>(std::count_if(_tips.begin(), _tips.end(), [](const HintTip& tip) { return tip.group->alpha() > 0.0f; }));
}

// A level that stops takes its hand and tips along.
void FirstLevelTutorial::HideAll()
{
    // The routines stop before the alphas are cleared, or one still running could show its hand or
    // tip again.
    StopAllRoutines();
    _handGroup->SetAlpha(0.0f);
    for (const HintTip& tip : _tips)
        tip.group->SetAlpha(0.0f);
}

void FirstLevelTutorial::LevelStarted()
{
    // Clears what an earlier level left, so that two guides or two sets of tips never overlap.
    HideAll();
    if (TutorialProgress::Seen(TutorialProgress::HandStep))
        ShowHintTips();
    else
        _guide = StartRoutine(Guide());
}

// The hand has done its work once the player spells a word.
void FirstLevelTutorial::Submitted(const WordSubmission& submission)
{
    // A bonus, repeated or wrong word leaves the hand going. Words found after the guide has ended
    // stop here too, so they do not schedule the tips again.
    if (!IsGuiding() || submission.outcome != WordSubmission::Outcome::Found)
        return;
    StopGuiding();
    TutorialProgress::MarkSeen(TutorialProgress::HandStep);
    ShowHintTips();
}

void FirstLevelTutorial::StopGuiding()
{
    _guide.Stop();
    // A guide stopped midway leaves the hand as visible as it was at that moment, so it is hidden
    // here.
    _handGroup->SetAlpha(0.0f);
}

// One after another, each tip of a hint the level offers that the profile has not seen; a tip
// counts as seen once it shows.
void FirstLevelTutorial::ShowHintTips()
{
    const auto& state = _controller->WordConnectState();
    float delay = 0.0f;
    for (const HintTip& tip : _tips) {
        // The balance is read once, as the tips are scheduled. A skipped tip adds no delay, so the
        // others follow without a gap.
        if (tip.balance(*state) <= 0 || TutorialProgress::Seen(tip.step))
            continue;
        StartRoutine(ShowTip(tip.step, tip.group, delay));
        // All tips start their routines at once and differ only in the delay: 3.5 s shown plus two
        // fades of 0.3 s make 4.1 s, so three tips begin at 0, 4.1 and 8.2 s.
        delay += TipSeconds + 2.0f * tipFadeSeconds;
    }
}

Engine::Routine FirstLevelTutorial::ShowTip(std::string step, Engine::Ref<Engine::CanvasGroup> tip, float delay)
{
    co_await Engine::WaitForSeconds{delay};
    // Marked after the wait, not when scheduled: a level that stops before this tip's turn leaves
    // it unseen for a later level.
    TutorialProgress::MarkSeen(step);
    // Holds its own reference to the tip and checks it at each step, as the fade runs over many
    // frames.
    const auto fade = [tip](float alpha) {
        if (tip)
            tip->SetAlpha(alpha);
    };
    Engine::Routine fadeIn = VynTween::ValueC(0.0f, 1.0f, tipFadeSeconds, 0.0f, Easing::EASE_OUT_QUAD, fade, [fade] { fade(1.0f); });
    co_await std::move(fadeIn);
    co_await Engine::WaitForSeconds{TipSeconds};
    Engine::Routine fadeOut = VynTween::ValueC(1.0f, 0.0f, tipFadeSeconds, 0.0f, Easing::EASE_IN_QUAD, fade, [fade] { fade(0.0f); });
    co_await std::move(fadeOut);
}

std::vector<size_t> FirstLevelTutorial::PathOfNextWord() const
{
    const WordConnectState& state = *_controller->WordConnectState();
    const auto found = [&state](const std::u16string& word) {
        return std::any_of(state.CorrectlyAddedWords.begin(), state.CorrectlyAddedWords.end(),
                           [&word](const std::u16string& f) { return Engine::Text::EqualsIgnoreCase(f, word); });
    };
    const auto next = std::find_if_not(state.WordsInCrossword.begin(), state.WordsInCrossword.end(), found);
    if (next == state.WordsInCrossword.end())
        return {};
    const std::vector<LetterInput>& letters = _controller->AvailableLetters();
    // Each button serves one letter of the word, as in a real drag. With N, A, A on the wheel,
    // "ANA" gives the path 1, 0, 2: the second A passes over the used button 1.
    std::vector<bool> used(letters.size(), false);
    std::vector<size_t> path;
    for (const char16_t letter : *next) {
        size_t index = 0;
        while (index < letters.size() && (used[index] || !Engine::Text::EqualsIgnoreCase(std::u16string(1, letters[index].letter),
                                                                                        std::u16string(1, letter))))
            ++index;
        // A letter the wheel cannot supply voids the whole path; the hand never shows part of a
        // word.
        if (index == letters.size())
            return {};
        used[index] = true;
        path.push_back(index);
    }
    return path;
}

// The centre of a wheel button in world space, or nothing if the wheel has no such button. The
// index comes from the controller's letters, so the wheel must list its buttons in the same order.
std::optional<Engine::Vector3> FirstLevelTutorial::ButtonPoint(size_t index) const
{
    const auto& buttons = _wheel->LetterInputs();
    if (index >= buttons.size() || !buttons[index])
        return std::nullopt;
    const Engine::RectTransform& rect = *buttons[index]->Rect();
    return rect.TransformPoint(Engine::Vector3(rect.rect().center(), 0.0f));
}

void FirstLevelTutorial::SetHandPress(float press)
{
    // Press 0 gives full size, 1 gives 0.85 and 0.5 gives 0.925; values outside 0 to 1 are
    // clamped.
    const float scale = 1.0f + (pressedScale - 1.0f) * std::clamp(press, 0.0f, 1.0f);
    _hand->SetLocalScale({scale, scale, 1.0f});
}

// Again and again, until stopped. (One pass is a routine of its own: locals that live across a
// wait inside a loop body are not safe in every compiler's coroutines.)
Engine::Routine FirstLevelTutorial::Guide()
{
    for (;;)
        co_await GuideOnce();
}

// Press on the first letter, glide over the others, let go, rest. The buttons' places are read as
// the hand moves, so a shuffle takes it along.
Engine::Routine FirstLevelTutorial::GuideOnce()
{
    const std::vector<size_t> path = PathOfNextWord();
    const std::optional<Engine::Vector3> start = path.empty() ? std::nullopt : ButtonPoint(path.front());
    if (!start) {
        // With no word to show, the pass still waits: Guide calls it again at once, and without a
        // wait that loop would never yield.
        co_await Engine::WaitForSeconds{restSeconds};
        co_return;
    }
    const size_t first = path.front();
    // Called at every step of the appearing and the press, so the hand stays on its button even if
    // that moves meanwhile.
    const auto onFirst = [this, first] {
        if (const std::optional<Engine::Vector3> point = ButtonPoint(first))
            _hand->SetPosition(*point);
    };
    onFirst();
    SetHandPress(0.0f);
    Engine::Routine appear = VynTween::ValueC(0.0f, 1.0f, appearSeconds, 0.0f, Easing::EASE_OUT_QUAD, [this, onFirst](float a) {
        onFirst();
        _handGroup->SetAlpha(a);
    }, [this] { _handGroup->SetAlpha(1.0f); });
    co_await std::move(appear);
    Engine::Routine press = VynTween::ValueC(0.0f, 1.0f, pressSeconds, 0.0f, Easing::EASE_OUT_QUAD, [this, onFirst](float p) {
        onFirst();
        SetHandPress(p);
    }, {});
    co_await std::move(press);
    Engine::Routine glide = Glide(path);
    co_await std::move(glide);
    // One value drives both: as it falls from 1 to 0 the hand fades out and grows back to its
    // unpressed size.
    Engine::Routine release = VynTween::ValueC(1.0f, 0.0f, releaseSeconds, 0.0f, Easing::EASE_IN_QUAD, [this](float a) {
        _handGroup->SetAlpha(a);
        SetHandPress(a);
    }, [this] { _handGroup->SetAlpha(0.0f); });
    co_await std::move(release);
    co_await Engine::WaitForSeconds{restSeconds};
}

// Along the buttons of `path`, one stretch after another.
Engine::Routine FirstLevelTutorial::Glide(std::vector<size_t> path)
{
    // The path must not be empty, or the subtraction would wrap around; GuideOnce sees to that.
    // Four letters make three stretches, which take 3 × 0.45 = 1.35 s.
    const float stretches = static_cast<float>(path.size() - 1);
    const auto step = [this, path, stretches](float along) {
        const float clamped = std::clamp(along, 0.0f, stretches);
        // The whole part of the progress picks the stretch and the rest the place on it: 1.25 lies
        // a quarter of the way from the second button to the third. At the very end both indices
        // are the last button.
        const size_t from = std::min(static_cast<size_t>(clamped), path.size() - 1);
        const size_t to = std::min(from + 1, path.size() - 1);
        const std::optional<Engine::Vector3> a = ButtonPoint(path[from]);
        const std::optional<Engine::Vector3> b = ButtonPoint(path[to]);
        if (a && b)
            _hand->SetPosition(Engine::Vector3::Lerp(*a, *b, clamped - static_cast<float>(from)));
    };
    // The closing step puts the hand exactly on the last button, wherever the last tween update
    // left it.
    Engine::Routine glide = VynTween::ValueC(0.0f, stretches, glideSeconds * stretches, 0.0f, Easing::EASE_IN_OUT_SINE, step,
                              [step, stretches] { step(stretches); });
    co_await std::move(glide);
}

}  // namespace Vyn::WordConnect::Demo
