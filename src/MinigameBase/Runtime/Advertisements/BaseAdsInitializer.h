#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "MinigameBase/Runtime/Advertisements/IAdsInitializer.h"

namespace Vyn::MinigameBase::Advertisements {

// Starts an ad network once; whether it is ready is shared by every initializer of the same type T.
template <class T>
class BaseAdsInitializer : public Engine::Behaviour, public IAdsInitializer {
public:
    static inline bool IsInitialized = false;
    static inline Engine::Event<> Initialized;

    void SetInitializeOnCreation(bool initialize) { _initializeOnCreation = initialize; }

    void OnInitializationComplete() override
    {
        IsInitialized = true;
        Initialized.Raise();
    }

protected:
    void Awake() override
    {
        IsInitialized = false;
        if (_initializeOnCreation)
            Initialize();
    }

private:
    bool _initializeOnCreation = false;
};

}  // namespace Vyn::MinigameBase::Advertisements
