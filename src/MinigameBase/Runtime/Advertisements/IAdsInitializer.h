/*
 * Separates the request to start an ad network from the report of its completion.
 */
#pragma once

namespace Vyn::MinigameBase::Advertisements {

class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
    virtual void OnInitializationComplete() = 0;
};

}  // namespace Vyn::MinigameBase::Advertisements
