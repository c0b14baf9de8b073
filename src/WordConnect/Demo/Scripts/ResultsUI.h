#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "MinigameBase/Runtime/UI/PanelFade.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <string>
#include <vector>

namespace Vyn::WordConnect::Demo {

// The panel shown when a level ends: time, word points, streak and time bonus, the total, the stars
// with a title by them, the level number and the button to the next level; on pause, the short
// version. Not for the daily puzzle, which has a view of its own.
class ResultsUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ResultsUI)

    static constexpr float FinishRevealDelay = 1.0f;
    static constexpr float FadeSeconds = MinigameBase::UI::PanelFade::Seconds;
    // As the panel appears, the stars earned come one by one, then the lines count up.
    static constexpr float StarsDelay = 0.3f;
    static constexpr float StarSeconds = 0.35f;
    static constexpr float StarStagger = 0.3f;
    static constexpr float CountSeconds = 0.8f;
    // From the finish until every line shows its amount.
    static constexpr float RevealSeconds = FinishRevealDelay + StarsDelay + 3 * StarStagger + CountSeconds;

    struct Texts {
        Engine::TextLabel* time = nullptr;
        Engine::TextLabel* totalScore = nullptr;
        Engine::TextLabel* score = nullptr;
        Engine::TextLabel* streakScore = nullptr;
        Engine::TextLabel* timeScore = nullptr;
        Engine::TextLabel* victoryTitle = nullptr;
        Engine::TextLabel* levelNumber = nullptr;
    };

    void SetPanel(Engine::GameObject* resultsFullUI, Engine::CanvasGroup* canvasGroup);
    void SetTexts(const Texts& texts);
    void SetNextLevelButton(Engine::Button* button) { _nextLevelButton = button; }
    // Star i shows when the result earned more than i stars.
    void SetStars(const std::vector<Engine::Image*>& stars) { _stars.assign(stars.begin(), stars.end()); }
    void SetReveal(bool onFinish, bool onPause);
    void SetUseMinuteFormatting(bool useMinutes) { _useMinuteFormatting = useMinutes; }

    void DisplayResults(WordConnectResult results);
    void DisplayPartialResults();
    void NextLevel();
    std::string GetFormattedTime(float totalTime) const;
    void FadeInUI(float delay);
    void FadeOutUI();
    void UpdateText(const std::string& timeText, const std::string& scoreText);
    void UpdateText(const std::string& timeText, const std::string& scoreText, const std::string& streakScoreText,
                    const std::string& timeScoreText, const std::string& totalScoreText);

    // 0 to 3: the final score in thirds, halves to even.
    static int StarCount(float finalScore);
    static const char* TitleFor(int stars);
    // A float as the shortest text that reads back as it ("1150", "87.5").
    static std::string FormatFloat(float value);

    Engine::GameObject* Panel() const { return _resultsFullUI.get(); }
    Engine::Button* NextLevelButton() const { return _nextLevelButton.get(); }
    int ShownStars() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetLabel(const Engine::Ref<Engine::TextLabel>& label, const std::string& text);
    void ShowStars(int stars);
    void ShowBreakdown(const LevelScore& score, float share);
    Engine::Routine Reveal(LevelScore score, int stars);
    Engine::Routine PopStar(Engine::Ref<Engine::Image> star, float delay);

    Engine::Ref<WordConnectManager> _gameManager;
    Engine::Ref<Engine::GameObject> _resultsFullUI;
    Engine::Ref<Engine::TextLabel> _resultsTimeText;
    Engine::Ref<Engine::TextLabel> _resultsTotalScoreText;
    Engine::Ref<Engine::TextLabel> _resultsScoreText;
    Engine::Ref<Engine::TextLabel> _resultsStreakScoreText;
    Engine::Ref<Engine::TextLabel> _resultsTimeScoreText;
    Engine::Ref<Engine::Button> _nextLevelButton;
    Engine::Ref<Engine::TextLabel> _victoryTitleText;
    Engine::Ref<Engine::TextLabel> _levelNumberText;
    std::vector<Engine::Ref<Engine::Image>> _stars;
    bool _useMinuteFormatting = true;
    bool _revealOnFinish = false;
    bool _revealOnPause = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle _reveal;
};

}  // namespace Vyn::WordConnect::Demo
