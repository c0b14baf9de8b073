#pragma once

#include "Progress/ProgressData.h"
#include "Progress/ProgressRules.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace ProgressTest {

using Korvel::WordConnect::LevelProgress;
using Korvel::WordConnect::ProgressData;

// A record with levels 1, 2, … completed at the given scores.
inline ProgressData Completed(std::initializer_list<float> scores)
{
    ProgressData data;
    int level = 1;
    for (const float score : scores)
        data.levels.push_back({level++, score, true});
    return data;
}

inline int CompletedCount(const ProgressData& data)
{
    int count = 0;
    for (const LevelProgress& entry : data.levels)
        count += entry.completed ? 1 : 0;
    return count;
}

// The message of the invalid-argument error `action` throws, or "" when it throws none.
template <class Action>
std::string InvalidArgumentMessage(Action&& action)
{
    try {
        action();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

}  // namespace ProgressTest
