#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "MinigameBase/Runtime/Advertisements/AdCreationAction.h"

namespace Vyn::MinigameBase::Advertisements {

// One advertisement of an ad network, loaded (and maybe shown) when it is created.
class BaseAd : public Engine::Behaviour {
public:
    void SetOnCreationAction(AdCreationAction action) { _onCreationAction = action; }

    virtual void LoadAd(bool showOnLoad) = 0;
    virtual void ShowAd() = 0;

    Engine::Event<> onLoad;
    Engine::Event<> onShow;
    Engine::Event<> onClick;

protected:
    void Awake() override;

private:
    AdCreationAction _onCreationAction = AdCreationAction::None;
};

}  // namespace Vyn::MinigameBase::Advertisements
