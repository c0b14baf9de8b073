#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Services {

// The player's advertising consent as the desktop consent form remembers it: "ads-consent.json"
// in the app's data folder.
struct ConsentChoice {
    static constexpr const char* fileName = "ads-consent.json";
    static constexpr const char* granted = "granted";
    static constexpr const char* denied = "denied";

    std::string consent;  // granted: personalised ads; denied: non-personalised ones

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("consent", self.consent);
    }

    // None when no choice was made (or the file does not read as one).
    static std::optional<ConsentChoice> Load(const std::filesystem::path& folder);
    // Throws std::filesystem::filesystem_error when it cannot be written.
    void Save(const std::filesystem::path& folder) const;
};

}  // namespace Platform::Services
