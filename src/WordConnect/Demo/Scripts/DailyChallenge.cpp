/*
 * Builds the puzzle of the current Vietnamese day, hands it to the level-select handler and
 * records the outcome. Play fixes the day in _playing, and DailyFinished, called through the
 * handler's event, books the streak and the result under that day instead of reading the clock
 * again. The level is cached with its date, so a second play on one day reuses it, while a new day
 * generates another from the puzzle source already loaded.
 */
#include "WordConnect/Demo/Scripts/DailyChallenge.h"

#include "Engine/Core/Log.h"
#include "Progress/DailyResultQueue.h"
#include "Progress/DailyStreakStore.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <cmath>
#include <exception>
#include <string>

namespace Vyn::WordConnect::Demo {

using Korvel::WordConnect::DailyResult;
using Korvel::WordConnect::DailyResultQueue;
using Korvel::WordConnect::DailyStreakStore;

void DailyChallenge::SetParts(Editor::WordConnectLevelSelectHandler* handler, std::filesystem::path assetsFolder)
{
    _handler = handler;
    _assetsFolder = std::move(assetsFolder);
}

void DailyChallenge::OnEnable()
{
    // The handler must be set by now for the finish to be heard; SetParts itself subscribes
    // nothing.
    if (_handler)
        _handler->DailyFinished.Subscribe(this, &DailyChallenge::DailyFinished);
}

void DailyChallenge::OnDisable()
{
    if (_handler)
        _handler->DailyFinished.Unsubscribe(this, &DailyChallenge::DailyFinished);
}

Daily::DailyDate DailyChallenge::Today() const { return Daily::DailyDate::InVietnam(_clock()); }

bool DailyChallenge::CompletedToday() const
{
    const auto streak = DailyStreakStore::Snapshot();
    // The day alone is not enough: a length of zero means no streak, whatever day stands beside
    // it.
    return streak.length > 0 && streak.day == Today().DaysSinceEpoch();
}

int32_t DailyChallenge::StreakToday() const { return DailyStreakStore::Current(Today().DaysSinceEpoch()); }

// Made once a day: the generator searches for the best layout.
std::shared_ptr<WordConnectConfigurationData> DailyChallenge::LevelOf(Daily::DailyDate date)
{
    if (_levelDate == date)
        return _level;
    try {
        if (!_puzzle)
            _puzzle = Daily::DailyPuzzle::Load(_assetsFolder);
        _level = _puzzle->Generate(date);
        // Set only after Generate has returned: a throw leaves the old date and level paired, so
        // the cache never answers for a day that has no level.
        _levelDate = date;
    } catch (const std::exception& error) {
        Engine::Log::Error("The daily puzzle of " + date.ToString() + " cannot be made: " + error.what());
        _unavailable = true;
        return nullptr;
    }
    return _level;
}

void DailyChallenge::Play()
{
    const Daily::DailyDate today = Today();
    auto level = _handler ? LevelOf(today) : nullptr;
    if (!level)
        return;
    // Set before StartDaily, so that a title asked for while the level starts already names this
    // day.
    _playing = today;
    _handler->StartDaily(std::move(level));
}

std::string DailyChallenge::PlayingTitle() const
{
    const Daily::DailyDate day = _playing.value_or(Today());
    // 5 March reads "05/03".
    const auto twoDigits = [](unsigned value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return "NGÀY " + twoDigits(day.Day()) + "/" + twoDigits(day.Month());
}

void DailyChallenge::DailyFinished(WordConnectResult result)
{
    if (!_playing)
        return;
    const WordConnectManager* controller = WordConnectManager::Instance();
    const auto& state = controller ? controller->WordConnectState() : nullptr;
    const DailyResult daily{_playing->ToString(), static_cast<int32_t>(std::lround(result.displayScore)),
                            static_cast<double>(result.timeTaken), state ? state->HintsUsed : 0};
    // The streak and the queue come before Finished, so its subscribers run after both were told.
    DailyStreakStore::Complete(_playing->DaysSinceEpoch());
    DailyResultQueue::Enqueue(daily);
    Finished.Raise(daily);
}

}  // namespace Vyn::WordConnect::Demo
