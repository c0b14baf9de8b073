#pragma once

#include "Engine/Core/Delegate.h"

namespace Vyn::MinigameBase::Advertisements {

// Something that tells when it is done (an advertisement that was watched to its end).
class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual void SubscribeCompleted(Engine::Delegate<> handler) = 0;
    virtual void UnsubscribeCompleted(const Engine::Delegate<>& handler) = 0;
};

}  // namespace Vyn::MinigameBase::Advertisements
