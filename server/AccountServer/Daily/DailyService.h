#pragma once

#include "AccountServer/Core/Clock.h"
#include "AccountServer/Daily/DailyLevels.h"
#include "AccountServer/Daily/DailyReport.h"
#include "AccountServer/Store/Account.h"
#include "AccountServer/Store/AccountStore.h"

#include <optional>

namespace Korvel::AccountServer {

// The daily puzzle's results and leaderboard. A day takes results while it is today or yesterday
// in Vietnam (UTC+7), so a puzzle finished just before midnight still counts; each result must be
// one the day's level can give.
class DailyService {
public:
    using DailyDate = DailyLevels::DailyDate;

    // Places on a leaderboard.
    static constexpr int LeaderboardSize = 50;

    DailyService(AccountStore& store, DailyLevels& levels, const Clock& clock);

    // Keeps the account's best result of the day. Throws ServiceError 422 with the broken rule's
    // text when the day takes no results now or the result is not one its level can give, and 401
    // when the account is gone.
    DailySubmission Submit(const Account& account, DailyDate date, const DailyReport& report);
    // The day's leaderboard, with the reader's standing when there is a reader.
    DailyLeaderboard Leaderboard(DailyDate date, const std::optional<Account>& reader);

private:
    void CheckOpen(DailyDate date) const;
    DailyResult Checked(DailyDate date, const DailyReport& report);

    AccountStore& store_;
    DailyLevels& levels_;
    const Clock& clock_;
};

}  // namespace Korvel::AccountServer
