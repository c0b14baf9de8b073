/*
 * Fills and fades in the results panel when the manager reports a finish or a pause. A finish
 * writes the final amounts at once, then starts a reveal that waits as long as the fade does, pops
 * the stars and counts the lines up from 0. A pause writes just the time and the running total,
 * with no reveal. The labels, stars and button are optional, and a null one is skipped. The button
 * and the reveal flags have to be set before Awake and OnEnable, which read them to decide what to
 * subscribe to.
 */
#include "WordConnect/Demo/Scripts/ResultsUI.h"

#include "Engine/Core/FloatChars.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "MinigameBase/Runtime/Timer/TimerUI.h"
#include "MinigameBase/Runtime/UI/PanelFade.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>
#include <cmath>

namespace Vyn::WordConnect::Demo {

using MinigameBase::LevelSelect::LevelSelectHandlerBase;
using Tweening::Easing;
using Tweening::VynTween;

void ResultsUI::SetPanel(Engine::GameObject* resultsFullUI, Engine::CanvasGroup* canvasGroup)
{
    _resultsFullUI = resultsFullUI;
    _canvasGroup = canvasGroup;
}

void ResultsUI::SetTexts(const Texts& texts)
{
    _resultsTimeText = texts.time;
    _resultsTotalScoreText = texts.totalScore;
    _resultsScoreText = texts.score;
    _resultsStreakScoreText = texts.streakScore;
    _resultsTimeScoreText = texts.timeScore;
    _victoryTitleText = texts.victoryTitle;
    _levelNumberText = texts.levelNumber;
}

void ResultsUI::SetReveal(bool onFinish, bool onPause)
{
    _revealOnFinish = onFinish;
    _revealOnPause = onPause;
}

void ResultsUI::Awake()
{
    if (!_nextLevelButton)
        return;
    // Removing the handler first keeps it subscribed once even if Awake runs again, so one click
    // can't advance two levels.
    _nextLevelButton->onClick().Unsubscribe(this, &ResultsUI::NextLevel);
    _nextLevelButton->onClick().Subscribe(this, &ResultsUI::NextLevel);
}

void ResultsUI::OnEnable()
{
    _gameManager = WordConnectManager::Instance();
    if (_resultsFullUI)
        _resultsFullUI->SetActive(false);
    if (!_gameManager)
        return;
    // OnDisable tests the same flags, so they must not change while the component is enabled, or a
    // subscription would be left behind.
    if (_revealOnFinish)
        _gameManager->Finish.Subscribe(this, &ResultsUI::DisplayResults);
    if (_revealOnPause)
        _gameManager->Paused.Subscribe(this, &ResultsUI::DisplayPartialResults);
}

void ResultsUI::OnDisable()
{
    if (!_gameManager)
        return;
    if (_revealOnFinish)
        _gameManager->Finish.Unsubscribe(this, &ResultsUI::DisplayResults);
    if (_revealOnPause)
        _gameManager->Paused.Unsubscribe(this, &ResultsUI::DisplayPartialResults);
}

void ResultsUI::DisplayResults(WordConnectResult results)
{
    auto* handler = Engine::FindFirstObjectByType<LevelSelectHandlerBase>();
    if (handler && handler->IsDailyLevel())
        return;  // the daily puzzle has a results view of its own
    // The controller's own lines, so that they add up to its total whatever the time's fractions.
    const LevelScore& score = _gameManager->FinishedScore();
    UpdateText(GetFormattedTime(results.timeTaken), std::to_string(score.wordPoints), std::to_string(score.streakBonus),
               std::to_string(score.timeBonus), std::to_string(score.total));

    // With no level select in the scene the button still shows; NextLevel then just fades the
    // panel out.
    if (_nextLevelButton)
        _nextLevelButton->gameObject()->SetActive(!handler || handler->HasNextLevel());
    if (_levelNumberText && handler)
        _levelNumberText->SetText("MÀN " + std::to_string(handler->CurrentLevel()));
    const int stars = StarCount(results.finalScore);
    ShowStars(stars);
    if (_victoryTitleText)
        _victoryTitleText->SetText(TitleFor(stars));
    // An earlier reveal still running would write its own amounts into the same labels.
    _reveal.Stop();
    // Reveal takes the score by value, because it goes on over later frames, after this call has
    // returned.
    _reveal = StartRoutine(Reveal(score, stars));
    FadeInUI(FinishRevealDelay);
}

// The earned stars wait unseen until their turn; the lines keep their amounts until the panel
// appears, then count up from 0.
Engine::Routine ResultsUI::Reveal(LevelScore score, int stars)
{
    for (const auto& star : _stars) {
        if (star)
            star->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // The same delay goes to FadeInUI, so the lines drop to 0 as the panel starts to appear.
    co_await Engine::WaitForSeconds{FinishRevealDelay};
    ShowBreakdown(score, 0.0f);
    // More stars may be earned than there are images to show them.
    const int shown = std::min(stars, static_cast<int>(_stars.size()));
    for (int i = 0; i < shown; ++i)
        StartRoutine(PopStar(_stars[static_cast<size_t>(i)], StarsDelay + static_cast<float>(i) * StarStagger));
    // With three stars the pops start 0.3, 0.6 and 0.9 s after the panel appears and the count
    // starts at 1.2 s, just before the last pop ends at 1.25 s. The count takes 0.8 s, so
    // everything is done 3 s after the finish, which is RevealSeconds.
    co_await Engine::WaitForSeconds{StarsDelay + static_cast<float>(shown) * StarStagger};
    Engine::Routine tween = VynTween::ValueC(0.0f, 1.0f, CountSeconds, 0.0f, Easing::EASE_OUT_CUBIC,
                              [this, score](float share) { ShowBreakdown(score, share); },
                              [this, score] { ShowBreakdown(score, 1.0f); });
    co_await std::move(tween);
}

Engine::Routine ResultsUI::PopStar(Engine::Ref<Engine::Image> star, float delay)
{
    // Tested at each step, since the image may be gone before the tween ends; the lambda holds its
    // own copy of the reference.
    const auto scale = [star](float s) {
        if (star)
            star->transform()->SetLocalScale({s, s, 1.0f});
    };
    // This easing overshoots 1 before settling, which gives the pop; the closing call leaves the
    // scale at exactly 1.
    Engine::Routine tween = VynTween::ValueC(0.0f, 1.0f, StarSeconds, delay, Easing::EASE_OUT_BACK, scale, [scale] { scale(1.0f); });
    co_await std::move(tween);
}

void ResultsUI::ShowBreakdown(const LevelScore& score, float share)
{
    // Each line is rounded by itself, so the lines may not add up midway: 5 and 5 at a share of
    // 0.5 show 3 and 3 beside a total of 5. At a share of 1 they are exact.
    const auto part = [share](int32_t amount) { return std::to_string(std::lround(static_cast<double>(amount) * share)); };
    SetLabel(_resultsScoreText, part(score.wordPoints));
    SetLabel(_resultsStreakScoreText, part(score.streakBonus));
    SetLabel(_resultsTimeScoreText, part(score.timeBonus));
    SetLabel(_resultsTotalScoreText, part(score.total));
}

void ResultsUI::DisplayPartialResults()
{
    const auto& state = *_gameManager->WordConnectState();
    const auto elapsed = static_cast<float>(_gameManager->GameTimer().ElapsedSeconds());
    // No time bonus is included here, and the lines for the separate parts keep whatever text they
    // had.
    UpdateText(GetFormattedTime(elapsed), std::to_string(state.CurrentScore + state.CurrentStreakBonusScore));
    FadeInUI(0.0f);
}

void ResultsUI::NextLevel()
{
    FadeOutUI();
    auto* handler = Engine::FindFirstObjectByType<LevelSelectHandlerBase>();
    if (!handler)
        return;
    if (handler->HasNextLevel())
        handler->NextLevel();
    else
        handler->ShowLevelSelect();
}

std::string ResultsUI::GetFormattedTime(float totalTime) const
{
    // Whole seconds, with the fraction cut off: 75.9 gives "75".
    if (!_useMinuteFormatting)
        return std::to_string(static_cast<long long>(totalTime));
    return MinigameBase::Timer::TimerUI::Format(MinigameBase::Timer::ITimer::Duration(totalTime));
}

void ResultsUI::FadeInUI(float delay) { MinigameBase::UI::PanelFade::In(_resultsFullUI.get(), _canvasGroup.get(), delay); }

void ResultsUI::FadeOutUI() { MinigameBase::UI::PanelFade::Out(_resultsFullUI.get(), _canvasGroup.get()); }

// Here the score goes to the total's label, while in the longer overload scoreText is the word
// points and the total comes last.
void ResultsUI::UpdateText(const std::string& timeText, const std::string& scoreText)
{
    SetLabel(_resultsTimeText, timeText);
    SetLabel(_resultsTotalScoreText, scoreText);
}

void ResultsUI::UpdateText(const std::string& timeText, const std::string& scoreText, const std::string& streakScoreText,
                           const std::string& timeScoreText, const std::string& totalScoreText)
{
    SetLabel(_resultsTimeText, timeText);
    SetLabel(_resultsScoreText, scoreText);
    SetLabel(_resultsStreakScoreText, streakScoreText);
    SetLabel(_resultsTimeScoreText, timeScoreText);
    SetLabel(_resultsTotalScoreText, totalScoreText);
}

void ResultsUI::ShowStars(int stars)
{
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (_stars[i])
            _stars[i]->gameObject()->SetActive(static_cast<int>(i) < stars);
    }
}

// Reads each star's own active flag, so a star counts even while the panel is hidden or the star
// is still scaled to 0.
int ResultsUI::ShownStars() const
{
    return static_cast<int>(std::count_if(_stars.begin(), _stars.end(), [](const auto& star) { return star && star->gameObject()->activeSelf(); }));
}

void ResultsUI::SetLabel(const Engine::Ref<Engine::TextLabel>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

int ResultsUI::StarCount(float finalScore)
{
    const float thirds = std::nearbyint(finalScore * 3.0f);  // halves to even
    // The clamp holds results above 1 at three stars, and the second rounding removes the error of
    // dividing by 3. A score of 0.5 gives 1.5 thirds and so 2 stars; 0.8 gives 2.4 and also 2; 1.2
    // gives 4 thirds, held to 3.
    return static_cast<int>(std::nearbyint(std::clamp(thirds / 3.0f, 0.0f, 1.0f) * 3.0f));
}

const char* ResultsUI::TitleFor(int stars)
{
    switch (stars) {
    case 3: return "XUẤT SẮC!";
    case 2: return "TUYỆT VỜI!";
    // One star and none share this title.
    default: return "CHIẾN THẮNG!";
    }
}

std::string ResultsUI::FormatFloat(float value) { return Engine::FloatChars::ToString(value); }

}  // namespace Vyn::WordConnect::Demo
