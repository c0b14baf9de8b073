/*
 * Turns the game-services JSON file into a settings struct, or throws on the first problem. Load
 * checks that the file opens and holds an object, reads each key through Text, then requires https
 * for both endpoints. Errors carry the file's path and, where one is at fault, the key, but not
 * the value, so the client secret does not appear in them. Unknown keys are ignored.
 */
#include "AccountServer/GameServices/GameServicesSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

// Returns the string under `key`. An optional key may be missing, null or empty, and each gives an
// empty string; a required one must hold text.
std::string Text(const nlohmann::json& settings, const std::string& key, bool required, const std::string& path)
{
    const auto found = settings.find(key);
    if (found == settings.end() || found->is_null()) {
        if (required)
            throw std::runtime_error(path + ": \"" + key + "\" is missing");
        return {};
    }
    // Applies to optional keys too: a number for "caFile" is an error, not treated as absent.
    if (!found->is_string())
        throw std::runtime_error(path + ": \"" + key + "\" must be a string");
    const std::string value = found->get<std::string>();
    if (required && value.empty())
        throw std::runtime_error(path + ": \"" + key + "\" is empty");
    return value;
}

void RequireHttps(const std::string& url, const std::string& key, const std::string& path)
{
    if (!url.starts_with("https://") || url.size() == std::string_view("https://").size())
        throw std::runtime_error(path + ": \"" + key + "\" must be an https:// address");
}

}  // namespace

GameServicesSettings GameServicesSettings::Load(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read game-services settings " + path);
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object.
    // The check below thus catches both broken JSON and a valid "[]".
    const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
    if (!settings.is_object())
        throw std::runtime_error(path + ": not a JSON object");
    GameServicesSettings result;
    result.tokenEndpoint = Text(settings, "tokenEndpoint", true, path);
    result.playerEndpoint = Text(settings, "playerEndpoint", true, path);
    result.clientId = Text(settings, "clientId", true, path);
    result.clientSecret = Text(settings, "clientSecret", true, path);
    result.redirectUri = Text(settings, "redirectUri", false, path);
    result.caFile = Text(settings, "caFile", false, path);
    // Checked after all keys are read, so a missing key is reported before a wrong address.
    // redirectUri is not held to https here.
    RequireHttps(result.tokenEndpoint, "tokenEndpoint", path);
    RequireHttps(result.playerEndpoint, "playerEndpoint", path);
    return result;
}

}  // namespace Korvel::AccountServer
