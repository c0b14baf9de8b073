#include "MinigameAdvertisements/Runtime/AdIntervalCounter.h"

#include "Engine/Core/Log.h"
#include "Platform/PlayerPrefs.h"

#include <charconv>
#include <stdexcept>

namespace Vyn::MinigameBase::Advertisements {

AdIntervalCounter::AdIntervalCounter(const std::string& handlerTypeName, const std::string& uniqueKey)
    : _key(handlerTypeName + "_AD_INTERVAL_" + uniqueKey)
{
}

int AdIntervalCounter::Read() const
{
    std::string text;
    try {
        text = Platform::PlayerPrefs::Shared().GetString(_key, "0");
    } catch (const std::runtime_error& error) {  // a value that fails its check, or a store that cannot be read
        Engine::Log::Warning(std::string("Ad interval counter unreadable, counting from 0: ") + error.what());
        return 0;
    }
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() ? value : 0;
}

void AdIntervalCounter::Write(int value) const
{
    Platform::PlayerPrefs& prefs = Platform::PlayerPrefs::Shared();
    prefs.SetString(_key, std::to_string(value));
    // A failed save keeps the count pending beside the store's other changes, retried with them.
    if (!prefs.Save())
        Engine::Log::Warning("Ad interval counter kept in memory until the preference store can save it.");
}

}  // namespace Vyn::MinigameBase::Advertisements
