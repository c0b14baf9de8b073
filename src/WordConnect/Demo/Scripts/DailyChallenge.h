#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Progress/DailyResult.h"
#include "WordConnect/Daily/DailyDate.h"
#include "WordConnect/Daily/DailyPuzzle.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vyn::WordConnect::Demo {

// Today's daily puzzle (the calendar day in Vietnam), made from the assets folder's word list and
// clue bank and played through the level-select handler on the normal game screen. Its finish
// counts for the daily streak and queues the result for the account service; nothing of it
// reaches the numbered levels' progress.
class DailyChallenge : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(DailyChallenge)

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    void SetParts(Editor::WordConnectLevelSelectHandler* handler, std::filesystem::path assetsFolder);
    // Where the day is read from: the system clock unless set.
    void SetClock(Clock clock) { _clock = std::move(clock); }

    Daily::DailyDate Today() const;
    // False once the puzzle could not be made (the assets lack what it takes); logged then.
    bool Available() const { return !_unavailable; }
    bool CompletedToday() const;
    // The streak as it stands today.
    int32_t StreakToday() const;
    // Starts today's puzzle; nothing when it cannot be made.
    void Play();
    // The top bar's name of the puzzle in play: "NGÀY 25/12".
    std::string PlayingTitle() const;

    // A daily puzzle finished, its result recorded (the streak and the queue).
    Engine::Event<const Korvel::WordConnect::DailyResult&> Finished;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<WordConnectConfigurationData> LevelOf(Daily::DailyDate date);
    void DailyFinished(WordConnectResult result);

    Engine::Ref<Editor::WordConnectLevelSelectHandler> _handler;
    std::filesystem::path _assetsFolder;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
    std::optional<Daily::DailyPuzzle> _puzzle;
    bool _unavailable = false;
    std::optional<Daily::DailyDate> _levelDate;
    std::shared_ptr<WordConnectConfigurationData> _level;
    // The day of the puzzle in play: a play begun before midnight counts for its own day.
    std::optional<Daily::DailyDate> _playing;
};

}  // namespace Vyn::WordConnect::Demo
