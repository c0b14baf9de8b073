#include "AccountServer/GameServices/DevGameServicesProvider.h"

#include <algorithm>
#include <string_view>

namespace Korvel::AccountServer {
namespace {

constexpr std::string_view Prefix = "dev:";

bool IsPlayerCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

GameServicesOutcome DevGameServicesProvider::Exchange(const std::string& code)
{
    if (!code.starts_with(Prefix))
        return GameServicesRejected{};
    const std::string player = code.substr(Prefix.size());
    if (player.empty() || player.size() > MaxPlayerLength || !std::all_of(player.begin(), player.end(), IsPlayerCharacter))
        return GameServicesRejected{};
    // The prefix keeps development players apart from a real provider's ids in the same database.
    return GameServicesPlayer{code, player};
}

}  // namespace Korvel::AccountServer
