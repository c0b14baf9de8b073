#pragma once

#include "AccountServer/GameServices/GameServicesProvider.h"
#include "AccountServer/GameServices/GameServicesSettings.h"
#include "AccountServer/GameServices/HttpsFetcher.h"

namespace Korvel::AccountServer {

// The OAuth 2.0 authorisation-code exchange at the provider's token endpoint, then the player
// endpoint (with the access token) for the stable player id ("playerId", "displayName").
class OAuthGameServicesProvider final : public GameServicesProvider {
public:
    explicit OAuthGameServicesProvider(GameServicesSettings settings);

    GameServicesOutcome Exchange(const std::string& code) override;

private:
    GameServicesOutcome FetchPlayer(const std::string& accessToken) const;

    GameServicesSettings settings_;
    HttpsFetcher fetcher_;
};

}  // namespace Korvel::AccountServer
