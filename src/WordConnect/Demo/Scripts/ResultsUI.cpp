#include "WordConnect/Demo/Scripts/ResultsUI.h"

#include "Engine/Core/FloatChars.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "MinigameBase/Runtime/Timer/TimerUI.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    _nextLevelButton->onClick().RemoveListener(this, &ResultsUI::NextLevel);
    _nextLevelButton->onClick().AddListener(this, &ResultsUI::NextLevel);
}

void ResultsUI::OnEnable()
{
    _gameManager = WordConnectManager::Instance();
    if (_resultsFullUI)
        _resultsFullUI->SetActive(false);
    if (!_gameManager)
        return;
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
    const auto& state = *_gameManager->WordConnectState();
    const int32_t timeBonus = TruncatedPoints(_gameManager->Configuration()->CalculatePoints(results.timeTaken));
    UpdateText(GetFormattedTime(results.timeTaken), std::to_string(state.CurrentScore), std::to_string(state.CurrentStreakBonusScore),
               std::to_string(timeBonus), FormatFloat(results.displayScore));

    auto* handler = Engine::FindFirstObjectByType<LevelSelectHandlerBase>();
    if (_nextLevelButton)
        _nextLevelButton->gameObject()->SetActive(!handler || handler->HasNextLevel());
    if (_levelNumberText && handler)
        _levelNumberText->SetText("MÀN " + std::to_string(handler->CurrentLevel()));
    if (_victoryTitleText)
        _victoryTitleText->SetText(TitleFor(StarCount(results.finalScore)));
    FadeInUI(FinishRevealDelay);
}

void ResultsUI::DisplayPartialResults()
{
    const auto& state = *_gameManager->WordConnectState();
    const auto elapsed = static_cast<float>(_gameManager->GameTimer().ElapsedSeconds());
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
    if (!_useMinuteFormatting)
        return std::to_string(static_cast<long long>(totalTime));
    return MinigameBase::Timer::TimerUI::Format(MinigameBase::Timer::ITimer::Duration(totalTime));
}

void ResultsUI::FadeInUI(float delay)
{
    if (_resultsFullUI)
        _resultsFullUI->SetActive(true);
    if (!_canvasGroup)
        return;
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    const Engine::Ref<Engine::CanvasGroup> group(_canvasGroup);
    VynTween::Value(
        0.0f, 1.0f, FadeSeconds, delay, Easing::EASE_OUT_EXPO,
        [group](float alpha) {
            if (group)
                group->SetAlpha(alpha);
        },
        [group] {
            if (group)
                group->SetAlpha(1.0f);
        });
}

void ResultsUI::FadeOutUI()
{
    if (!_canvasGroup)
        return;
    // The panel on its way out takes no input: a second press would skip a level, and the level
    // started under it would lose the pointer.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    const Engine::Ref<Engine::CanvasGroup> group(_canvasGroup);
    const Engine::Ref<Engine::GameObject> panel(_resultsFullUI);
    VynTween::Value(
        1.0f, 0.0f, FadeSeconds, Easing::EASE_OUT_EXPO,
        [group](float alpha) {
            if (group)
                group->SetAlpha(alpha);
        },
        [group, panel] {
            if (group)
                group->SetAlpha(0.0f);
            if (panel)
                panel->SetActive(false);
        });
}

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

void ResultsUI::SetLabel(const Engine::Ref<Engine::TextLabel>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

int ResultsUI::StarCount(float finalScore)
{
    const float thirds = std::nearbyint(finalScore * 3.0f);  // halves to even
    return static_cast<int>(std::nearbyint(std::clamp(thirds / 3.0f, 0.0f, 1.0f) * 3.0f));
}

const char* ResultsUI::TitleFor(int stars)
{
    switch (stars) {
    case 3: return "XUẤT SẮC!";
    case 2: return "TUYỆT VỜI!";
    default: return "CHIẾN THẮNG!";
    }
}

int32_t ResultsUI::TruncatedPoints(float points)
{
    constexpr float limit = 2147483648.0f;  // 2^31
    if (!std::isfinite(points) || points >= limit || points < -limit)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(points);
}

std::string ResultsUI::FormatFloat(float value)
{
    char text[32];
    const auto result = Engine::FloatChars::ToChars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace Vyn::WordConnect::Demo
