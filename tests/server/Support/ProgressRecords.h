#pragma once

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Korvel::AccountServer::Testing {

// Progress records as the game sends them.
class ProgressRecords {
public:
    // Levels 1..scores.size() completed with the given scores.
    static nlohmann::json Completed(const std::vector<double>& scores);
    // Levels 1..count completed, all with score 0 except `scoredLevel`.
    static nlohmann::json CompletedWithOneScore(int count, int scoredLevel, double score);
    // What a reply's record holds for one level (levels are numbered from 1).
    static double Score(const nlohmann::json& record, int level);
    static bool IsCompleted(const nlohmann::json& record, int level);
    static int CompletedCount(const nlohmann::json& record);
};

}  // namespace Korvel::AccountServer::Testing
