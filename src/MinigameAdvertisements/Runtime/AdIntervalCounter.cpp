#include "MinigameAdvertisements/Runtime/AdIntervalCounter.h"

#include "Engine/Core/Log.h"
#include "Platform/PlayerPrefs.h"

#include <charconv>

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
    } catch (const Platform::PlayerPrefs::IntegrityError& error) {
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
    prefs.Save();
}

}  // namespace Vyn::MinigameBase::Advertisements
