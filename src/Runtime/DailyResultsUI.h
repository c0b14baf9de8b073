#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Progress/DailyResult.h"
#include "Runtime/DailyBoard.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvel::WordConnect {

// The panel shown when the daily puzzle ends: its day, the score, the time and the streak, then
// the day's leaderboard from the account service (the best results and the player's own rank), or
// a line that says why there is none (offline, unreachable, signed out).
class DailyResultsUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(DailyResultsUI)

    static constexpr float RevealDelay = 1.0f;

    struct Texts {
        Engine::TextLabel* date = nullptr;
        Engine::TextLabel* score = nullptr;
        Engine::TextLabel* time = nullptr;
        Engine::TextLabel* streak = nullptr;
        Engine::TextLabel* boardLine = nullptr;
    };
    // One line of the leaderboard; `highlight` marks the player's own.
    struct BoardRow {
        Engine::GameObject* row = nullptr;
        Engine::Image* highlight = nullptr;
        Engine::TextLabel* rank = nullptr;
        Engine::TextLabel* name = nullptr;
        Engine::TextLabel* score = nullptr;
        Engine::TextLabel* time = nullptr;
    };

    void SetPanel(Engine::GameObject* panel, Engine::CanvasGroup* group);
    void SetTexts(const Texts& texts);
    void SetBoardRows(const std::vector<BoardRow>& rows);

    // Fills the panel with the result and fades it in; asks the account service for the day's board.
    void Show(const DailyResult& result);
    void Hide();

    Engine::GameObject* Panel() const { return _panel.get(); }
    bool IsShown() const;

    // The line above the leaderboard for what the service knows of it.
    static std::string BoardLine(const DailyBoard& board);
    // 20/12/2026 for "2026-12-20".
    static std::string DayText(const std::string& date);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBoard();
    void ShowRow(size_t index, const std::optional<DailyLeaderboard::Entry>& entry, bool own);

    struct Row {
        Engine::Ref<Engine::GameObject> row;
        Engine::Ref<Engine::Image> highlight;
        Engine::Ref<Engine::TextLabel> rank;
        Engine::Ref<Engine::TextLabel> name;
        Engine::Ref<Engine::TextLabel> score;
        Engine::Ref<Engine::TextLabel> time;
    };

    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::TextLabel> _date;
    Engine::Ref<Engine::TextLabel> _score;
    Engine::Ref<Engine::TextLabel> _time;
    Engine::Ref<Engine::TextLabel> _streak;
    Engine::Ref<Engine::TextLabel> _boardLine;
    std::vector<Row> _rows;
    std::string _shownDate;
};

}  // namespace Korvel::WordConnect
