/*
 * Connects level numbers to configurations and keeps an unfinished play on record. StartLevel
 * resumes from a readable record or starts afresh, and the controller's Started event then decides
 * whether the record is dropped. Pausing, losing focus and quitting all lead to
 * SuspendLevelInPlay, which writes the current state and elapsed time under the current level.
 * Finishing clears the record before the base class handles the result.
 */
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"

#include "Engine/Core/Log.h"
#include "Progress/SuspendedLevels.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vyn::WordConnect::Editor {

using Korvel::WordConnect::SuspendedLevels;

std::shared_ptr<WordConnectConfigurationData> WordConnectLevelSelectHandler::GetConfig(int levelNumber)
{
    const auto count = static_cast<int>(_wordConnectConfigurations.size());
    if (count == 0)
        return nullptr;
    // The second modulo keeps the index in range for numbers below 1, where C++ gives a negative
    // remainder. With five configurations, level 6 gives index 0 and level 0 gives (-1 + 5) % 5 =
    // 4.
    const int index = ((levelNumber - 1) % count + count) % count;
    return _wordConnectConfigurations[static_cast<size_t>(index)];
}

bool WordConnectLevelSelectHandler::IsLevelAvailable(int levelNumber) { return GetConfig(levelNumber) != nullptr; }

// A score of 0.5 becomes 1.5 thirds, which rounds to 2 and gives 2/3; 0.4 becomes 1.2 and gives
// 1/3. The clamp bounds scores outside 0 to 1.
float WordConnectLevelSelectHandler::ScoreInThirds(float finalScore)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const float thirds = std::nearbyint(finalScore * 3.0f);
    return std::clamp(thirds / 3.0f, 0.0f, 1.0f);
}

float WordConnectLevelSelectHandler::CalculateScore(const WordConnectResult& result) { return ScoreInThirds(result.finalScore); }

void WordConnectLevelSelectHandler::StopMinigame()
{
    WordConnectManager* controller = WordConnectManager::Instance();
    if (controller && controller->IsGameActive())
        controller->ForceStop();
}

void WordConnectLevelSelectHandler::OnEnable()
{
    LevelSelectHandler::OnEnable();
    if (WordConnectManager* controller = Minigame()) {
        controller->Started.Subscribe(this, &WordConnectLevelSelectHandler::LevelStarted);
        controller->Paused.Subscribe(this, &WordConnectLevelSelectHandler::SuspendLevelInPlay);
    }
}

void WordConnectLevelSelectHandler::OnDisable()
{
    LevelSelectHandler::OnDisable();
    if (WordConnectManager* controller = Minigame()) {
        controller->Started.Unsubscribe(this, &WordConnectLevelSelectHandler::LevelStarted);
        controller->Paused.Unsubscribe(this, &WordConnectLevelSelectHandler::SuspendLevelInPlay);
    }
}

void WordConnectLevelSelectHandler::OnApplicationPause(bool paused)
{
    if (paused)
        SuspendLevelInPlay();
}

void WordConnectLevelSelectHandler::OnApplicationFocus(bool focused)
{
    if (!focused)
        SuspendLevelInPlay();
}

void WordConnectLevelSelectHandler::OnApplicationQuit() { SuspendLevelInPlay(); }

// A record that cannot be parsed counts as none. StartLevel then starts the level afresh, and
// LevelStarted clears the unreadable record.
std::optional<SuspendedLevel> WordConnectLevelSelectHandler::SavedPlay(int levelNumber)
{
    const std::optional<std::string> text = SuspendedLevels::Read(levelNumber);
    if (!text)
        return std::nullopt;
    std::optional<SuspendedLevel> record = SuspendedLevel::FromJson(*text);
    if (!record)
        Engine::Log::Warning("Level " + std::to_string(levelNumber) + ": the saved play cannot be read; the level starts afresh");
    return record;
}

void WordConnectLevelSelectHandler::StartLevel(int levelNumber)
{
    WordConnectManager* controller = Minigame();
    if (const std::optional<SuspendedLevel> record = SavedPlay(levelNumber))
        controller->ResumeGame(GetConfig(levelNumber), *record);
    else
        controller->StartGame(GetConfig(levelNumber));
}

// A level started afresh (a restart too) no longer has an unfinished play to go back to.
void WordConnectLevelSelectHandler::LevelStarted()
{
    // A resumed level keeps its record, so the earlier save is still there if play is cut off
    // before the next one.
    if (CurrentLevel() >= 1 && !Minigame()->IsResumedLevel())
        SuspendedLevels::Clear(CurrentLevel());
}

// Dropped before the level select is drawn again, so that it no longer marks the level.
void WordConnectLevelSelectHandler::OnMinigameFinished(WordConnectResult result)
{
    if (CurrentLevel() >= 1)
        SuspendedLevels::Clear(CurrentLevel());
    LevelSelectHandler::OnMinigameFinished(result);
}

// One interruption can bring several calls, such as a pause and a loss of focus, and each saves
// the state of that moment. The game must be active, so leaving the app after a level has ended
// does not bring its record back.
void WordConnectLevelSelectHandler::SuspendLevelInPlay()
{
    const WordConnectManager* controller = Minigame();
    if (!controller || !controller->IsGameActive() || CurrentLevel() < 1 || !controller->WordConnectState())
        return;
    const SuspendedLevel record = SuspendedLevel::Of(*controller->WordConnectState(), controller->GameTimer().ElapsedSeconds());
    SuspendedLevels::Save(CurrentLevel(), record.ToJson());
}

}  // namespace Vyn::WordConnect::Editor
