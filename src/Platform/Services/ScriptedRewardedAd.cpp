/*
 * Show only stores the callback, replacing an earlier one; Reward calls it with a fixed reward and
 * keeps it, so a second call rewards again.
 */
#include "Platform/Services/ScriptedRewardedAd.h"

#include <utility>

namespace Platform::Services {

void ScriptedRewardedAd::Show(RewardCallback onReward)
{
    ++shows;
    onReward_ = std::move(onReward);
}

void ScriptedRewardedAd::Reward()
{
    if (onReward_)
        onReward_(Platform::Services::Reward{"hint", 1.0});
}

}  // namespace Platform::Services
