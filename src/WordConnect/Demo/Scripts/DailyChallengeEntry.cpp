/*
 * Polls the daily challenge each frame and mirrors it in the button, the status line and the
 * streak badge, writing to a widget only when its value differs. The challenge is the one handed
 * in or, failing that, the one Start finds; without one the entry shows as unavailable.
 */
#include "WordConnect/Demo/Scripts/DailyChallengeEntry.h"

#include "Engine/Core/GameObject.h"

namespace Vyn::WordConnect::Demo {

void DailyChallengeEntry::SetParts(Engine::Button* button, Engine::TextLabel* status, Engine::GameObject* streakBadge,
                                   Engine::TextLabel* streak)
{
    _button = button;
    _status = status;
    _streakBadge = streakBadge;
    _streak = streak;
}

void DailyChallengeEntry::Awake()
{
    if (_button)
        _button->onClick().Subscribe(this, &DailyChallengeEntry::Press);
}

void DailyChallengeEntry::Start()
{
    if (!_challenge)
        _challenge = Engine::FindFirstObjectByType<DailyChallenge>();
}

std::string DailyChallengeEntry::StreakText(int32_t days) { return "Chuỗi " + std::to_string(days) + " ngày"; }

void DailyChallengeEntry::Show(Engine::TextLabel* label, const std::string& text)
{
    if (label && label->text() != text)
        label->SetText(text);
}

// Read every frame: the day turns at midnight in Vietnam, and a sign-in brings another streak.
void DailyChallengeEntry::Update()
{
    const bool available = _challenge && _challenge->Available();
    if (_button && _button->IsInteractable() != available)
        _button->SetInteractable(available);
    const int32_t streak = available ? _challenge->StreakToday() : 0;
    if (_streakBadge && _streakBadge->activeSelf() != (streak > 0))
        _streakBadge->SetActive(streak > 0);
    // Without a streak the label still gets its text, for zero days, but the badge that holds it
    // is hidden.
    Show(_streak.get(), StreakText(streak));
    // The order matters: available is false when there is no challenge, so _challenge is
    // dereferenced only behind that test.
    Show(_status.get(), !available ? UnavailableText : _challenge->CompletedToday() ? CompletedText : NotPlayedText);
}

void DailyChallengeEntry::Press()
{
    if (_challenge)
        _challenge->Play();
}

}  // namespace Vyn::WordConnect::Demo
