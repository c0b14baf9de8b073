#pragma once

#include <string_view>

namespace Korvel::WordConnect {

// The tutorial steps the active profile has seen, so that each shows once per profile; kept under
// "korvel.tutorial." + the profile id beside the progress record.
class TutorialProgress {
public:
    TutorialProgress() = delete;

    static constexpr std::string_view HandStep = "hand";

    static bool Seen(std::string_view step);
    static void MarkSeen(std::string_view step);
    // Every step shows again on the active profile (the settings' "replay the tutorial").
    static void Reset();
};

}  // namespace Korvel::WordConnect
