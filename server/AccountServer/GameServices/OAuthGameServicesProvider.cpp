/*
 * Turns an authorisation code into a player identity with two HTTPS calls: Exchange posts the code
 * for an access token, and FetchPlayer presents that token to the player endpoint. Both steps sort
 * replies alike: 400, 401 or 403 gives GameServicesRejected, and any other reply that is not a 200
 * with the needed member is logged and gives GameServicesUnavailable.
 */
#include "AccountServer/GameServices/OAuthGameServicesProvider.h"

#include "Engine/Core/Log.h"

#include <nlohmann/json.hpp>

namespace Korvel::AccountServer {
namespace {

// A provider's refusal of the client or the code, as opposed to its being out of order.
bool IsRefusal(long status) { return status == 400 || status == 401 || status == 403; }

// An absent member and one of another type both give an empty string, so a numeric "playerId"
// counts as missing.
std::string TextMember(const nlohmann::json& reply, const char* key)
{
    const auto found = reply.find(key);
    return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string();
}

nlohmann::json ParseObject(const std::string& body)
{
    // The false turns exceptions off: malformed text yields a discarded value, which is not an
    // object and becomes {} below.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    return reply.is_object() ? reply : nlohmann::json::object();
}

}  // namespace

OAuthGameServicesProvider::OAuthGameServicesProvider(GameServicesSettings settings)
    : settings_(std::move(settings)), fetcher_(settings_.caFile)
{
}

GameServicesOutcome OAuthGameServicesProvider::Exchange(const std::string& code)
{
    const FetchResult reply = fetcher_.PostForm(settings_.tokenEndpoint,
        {{"grant_type", "authorization_code"}, {"code", code}, {"client_id", settings_.clientId},
            {"client_secret", settings_.clientSecret}, {"redirect_uri", settings_.redirectUri}});
    // Tested before the token, since a refusal carries none and would otherwise be reported as an
    // outage.
    if (IsRefusal(reply.status))
        return GameServicesRejected{};
    const std::string accessToken = TextMember(ParseObject(reply.body), "access_token");
    if (reply.status != 200 || accessToken.empty()) {
        Engine::Log::Warning("game-services token endpoint answered " + std::to_string(reply.status));
        return GameServicesUnavailable{};
    }
    return FetchPlayer(accessToken);
}

GameServicesOutcome OAuthGameServicesProvider::FetchPlayer(const std::string& accessToken) const
{
    const FetchResult reply = fetcher_.GetWithBearer(settings_.playerEndpoint, accessToken);
    if (IsRefusal(reply.status))
        return GameServicesRejected{};
    const nlohmann::json player = ParseObject(reply.body);
    const std::string playerId = TextMember(player, "playerId");
    if (reply.status != 200 || playerId.empty()) {
        Engine::Log::Warning("game-services player endpoint answered " + std::to_string(reply.status));
        return GameServicesUnavailable{};
    }
    // Only the id is required; without a display name the player still signs in, with an empty
    // one.
    return GameServicesPlayer{playerId, TextMember(player, "displayName")};
}

}  // namespace Korvel::AccountServer
