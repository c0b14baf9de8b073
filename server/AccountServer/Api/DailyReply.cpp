/*
 * Turns a daily submission or a leaderboard into JSON text, with the members in the order written
 * here. Leaderboard leaves the reader's own standing to Own, and both replies end in dump, so
 * callers get text and no JSON value.
 */
#include "AccountServer/Api/DailyReply.h"

#include <nlohmann/json.hpp>

namespace Korvel::AccountServer {
namespace {

using Json = nlohmann::ordered_json;

Json Own(const std::optional<DailyStanding>& own)
{
    // Without a standing the member stays in the reply as JSON null instead of being left out.
    if (!own)
        return nullptr;
    return {{"rank", own->rank}, {"displayScore", own->result.displayScore}, {"timeTaken", own->result.timeTaken}};
}

}  // namespace

std::string DailyReply::Submission(const std::string& date, const DailySubmission& submission)
{
    const DailyStanding& kept = submission.standing;
    return Json{{"date", date}, {"displayScore", kept.result.displayScore}, {"timeTaken", kept.result.timeTaken},
        {"hintsUsed", kept.result.hintsUsed}, {"rank", kept.rank}, {"best", submission.best}}
        .dump();
}

std::string DailyReply::Leaderboard(const std::string& date, const DailyLeaderboard& board)
{
    // Starts as an array, so a board without entries gives [] and not null.
    Json entries = Json::array();
    for (const DailyEntry& entry : board.entries)
        entries.push_back({{"rank", entry.rank}, {"displayName", entry.displayName},
            {"displayScore", entry.displayScore}, {"timeTaken", entry.timeTaken}});
    return Json{{"date", date}, {"total", board.total}, {"entries", std::move(entries)}, {"own", Own(board.own)}}.dump();
}

}  // namespace Korvel::AccountServer
