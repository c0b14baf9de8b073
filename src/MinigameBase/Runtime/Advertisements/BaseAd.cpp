/*
 * Waking loads the ad unless the action, set before Awake, is None.
 */
#include "MinigameBase/Runtime/Advertisements/BaseAd.h"

namespace Vyn::MinigameBase::Advertisements {

void BaseAd::Awake()
{
    if (_onCreationAction != AdCreationAction::None)
        LoadAd(_onCreationAction == AdCreationAction::LoadAndShow);
}

}  // namespace Vyn::MinigameBase::Advertisements
