#pragma once

#include "Engine/Core/AnimationCurve.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include <memory>
#include <string>
#include <vector>

namespace Vyn::WordConnect::Testing {

struct Placement {
    std::u16string word;
    GridPosition origin;
    bool isDown;
    std::u16string hint = u"";
};

inline std::shared_ptr<WordHintPair> Pair(std::u16string word, std::u16string hint = u"")
{
    return std::make_shared<WordHintPair>(WordHintPair{std::move(word), std::move(hint)});
}

inline std::vector<WordVector> Vectors(const std::vector<Placement>& placements)
{
    std::vector<WordVector> vectors;
    for (const Placement& placement : placements)
        vectors.emplace_back(Pair(placement.word, placement.hint), placement.origin, placement.isDown);
    return vectors;
}

// A level with the default scoring, a flat time-bonus curve of `bonusFactor`, 60 s expected time
// and the given stored layout.
inline std::shared_ptr<WordConnectConfigurationData> Level(const std::vector<Placement>& placements, float bonusFactor = 0.5f)
{
    auto level = std::make_shared<WordConnectConfigurationData>();
    level->SetCompletionPointTimeCurve(Engine::AnimationCurve({{0.0f, bonusFactor, 0.0f, 0.0f}}));
    level->SetExpectedTimeCompletion(60);
    level->SetWordVectors(Vectors(placements));
    return level;
}

// cart across from (0, 0); ta down with its a on cart's a; to down from cart's t.
inline std::vector<Placement> CartTaTo()
{
    return {{u"cart", {0, 0}, false, u"a small wagon"}, {u"ta", {1, 1}, true, u"thanks"}, {u"to", {3, 0}, true, u""}};
}

}  // namespace Vyn::WordConnect::Testing
