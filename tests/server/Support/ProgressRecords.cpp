/*
 * Builds progress records as JSON objects with a "levels" array, and reads values back out of such
 * records. Fields are read with at(), so a record without an expected field throws instead of
 * passing for a zero or false.
 */
#include "server/Support/ProgressRecords.h"

#include <stdexcept>

namespace Korvel::AccountServer::Testing {
namespace {

// Returns a reference into `record`, which must outlive it. If a level occurs twice, the first
// entry wins.
const nlohmann::json& Entry(const nlohmann::json& record, int level)
{
    for (const auto& entry : record.at("levels"))
        if (entry.at("levelNumber") == level)
            return entry;
    throw std::out_of_range("no entry for level " + std::to_string(level));
}

}  // namespace

nlohmann::json ProgressRecords::Completed(const std::vector<double>& scores)
{
    nlohmann::json levels = nlohmann::json::array();
    // Scores {2.5, 7} give level 1 with 2.5 and level 2 with 7.
    for (std::size_t i = 0; i < scores.size(); ++i)
        levels.push_back({{"levelNumber", i + 1}, {"score", scores[i]}, {"completed", true}});
    return {{"levels", levels}};
}

nlohmann::json ProgressRecords::CompletedWithOneScore(int count, int scoredLevel, double score)
{
    std::vector<double> scores(static_cast<std::size_t>(count), 0.0);
    // For count 3, level 2 and score 9 the scores are {0, 9, 0}. at() throws for a level below 1
    // or above `count`.
    scores.at(static_cast<std::size_t>(scoredLevel - 1)) = score;
    return Completed(scores);
}

double ProgressRecords::Score(const nlohmann::json& record, int level)
{
    return Entry(record, level).at("score").get<double>();
}

bool ProgressRecords::IsCompleted(const nlohmann::json& record, int level)
{
    return Entry(record, level).at("completed").get<bool>();
}

int ProgressRecords::CompletedCount(const nlohmann::json& record)
{
    int count = 0;
    for (const auto& entry : record.at("levels"))
        count += entry.at("completed").get<bool>() ? 1 : 0;
    return count;
}

}  // namespace Korvel::AccountServer::Testing
