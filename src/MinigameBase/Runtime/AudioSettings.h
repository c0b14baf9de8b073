#pragma once

namespace Vyn::MinigameBase {

// The device's sound settings: sound effects and music, each on or off with a volume. One record
// for the device under PrefsKey in the preference store (every profile shares it), applied to the
// engine's audio as soon as it changes. Engine state: Application::Reset goes back to the defaults.
class AudioSettings {
public:
    static constexpr const char* PrefsKey = "korvel.settings";

    struct Values {
        bool effectsOn = true;
        float effectsVolume = 1.0f;
        bool musicOn = true;
        float musicVolume = 1.0f;

        bool operator==(const Values&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit&& visit)
        {
            visit("effectsOn", self.effectsOn);
            visit("effectsVolume", self.effectsVolume);
            visit("musicOn", self.musicOn);
            visit("musicVolume", self.musicVolume);
        }
    };

    // Reads the stored record and applies it; the defaults when there is none or it cannot be
    // read (logged).
    static void Load();
    static const Values& Current();

    // Each applies at once; Save keeps them.
    static void SetEffectsOn(bool on);
    static void SetEffectsVolume(float volume);
    static void SetMusicOn(bool on);
    static void SetMusicVolume(float volume);
    // False (logged by the store) when the record could not be written.
    static bool Save();
};

}  // namespace Vyn::MinigameBase
