/*
 * Decides whether a daily result may be stored, and reads the leaderboards. Submit sends the
 * report through Checked, which tests the day, then the score, hints and time against the level's
 * bounds, and only then narrows the numbers into a DailyResult for the store. The first broken
 * rule ends the request with a ServiceError. Reading a leaderboard skips these checks, so closed
 * days stay readable.
 */
#include "AccountServer/Daily/DailyService.h"

#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"

#include <chrono>
#include <limits>

namespace Korvel::AccountServer {
namespace {

// Never returns, so the checks that call it need no else or return.
[[noreturn]] void Refuse(const std::string& message) { throw ServiceError(422, message); }

}  // namespace

// Only references are kept: the store, levels and clock must outlive the service.
DailyService::DailyService(AccountStore& store, DailyLevels& levels, const Clock& clock)
    : store_(store), levels_(levels), clock_(clock)
{
}

void DailyService::CheckOpen(DailyDate date) const
{
    const std::chrono::system_clock::time_point now{std::chrono::seconds(clock_.NowSeconds())};
    // The date is Vietnam's, not the server's: at 18:00 UTC on the 4th it is 01:00 on the 5th
    // there, so the 5th and the 4th are open.
    const DailyDate today = DailyDate::InVietnam(now);
    if (date != today && date != today.Previous())
        Refuse(std::string(ServiceMessages::DailyClosed));
}

DailyResult DailyService::Checked(DailyDate date, const DailyReport& report)
{
    // The day is checked first: only the two open days' levels are ever built.
    CheckOpen(date);
    const DailyBounds bounds = levels_.BoundsOf(date);
    if (report.displayScore < 0)
        Refuse(std::string(ServiceMessages::DailyScoreNegative));
    // Compared as 64-bit before any narrowing, so a huge score cannot wrap into range. The maximum
    // itself is accepted.
    if (report.displayScore > bounds.maxScore)
        Refuse(ServiceMessages::DailyScoreAboveMaximum(bounds.maxScore));
    // The level gives no limit for hints, so the upper bound is only what the cast to int below
    // can hold.
    if (report.hintsUsed < 0 || report.hintsUsed > std::numeric_limits<int>::max())
        Refuse(std::string(ServiceMessages::DailyHintsInvalid));
    // Fractions count: with a minimum of 30, 29.9 seconds is refused and 30.0 passes.
    if (report.timeTaken < bounds.minimumSeconds)
        Refuse(ServiceMessages::DailyTimeBelowMinimum(bounds.minimumSeconds));
    return DailyResult{static_cast<int>(report.displayScore), report.timeTaken, static_cast<int>(report.hintsUsed)};
}

DailySubmission DailyService::Submit(const Account& account, DailyDate date, const DailyReport& report)
{
    const DailyResult result = Checked(date, report);
    const auto submission = store_.SubmitDailyResult(account.id, date.ToString(), result);
    // No value means the store found no such account, for instance one deleted after the caller
    // looked it up.
    if (!submission)
        throw ServiceError(401, std::string(ServiceMessages::InvalidSession));
    return *submission;
}

DailyLeaderboard DailyService::Leaderboard(DailyDate date, const std::optional<Account>& reader)
{
    // The date goes in the same text form as in Submit, so both name the day alike.
    return store_.ReadDailyLeaderboard(date.ToString(), LeaderboardSize, reader ? reader->id : std::string());
}

}  // namespace Korvel::AccountServer
