#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// The game's command line. Parse throws AppOptions::Error with a one-line message for anything it
// does not accept.
struct AppOptions {
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // How the scripted player plays: drags on the wheel and clicks, or keys.
    enum class AutoplayInput { Pointer, Keyboard };

    static constexpr const char* usage =
        "usage: wordconnect [--data-dir DIR] [--assets DIR] [--window WxH] [--safe-area TOP,BOTTOM]\n"
        "                   [--screenshot FILE.png --at SECONDS] [--autoplay N [--autoplay-input pointer|keyboard]]\n"
        "                   [--api URL] [--ca-file FILE] [--mute] [--report-first-frame]";

    std::string dataDir;
    std::string assetsDir;
    int windowWidth = 450;
    int windowHeight = 800;
    // Insets at the top and bottom of the window in window pixels, as a phone's bars would take.
    int safeAreaTop = 0;
    int safeAreaBottom = 0;
    std::string screenshotPath;  // empty: play in a window
    double screenshotAtSeconds = 0.0;
    std::optional<int> autoplayLevels;
    AutoplayInput autoplayInput = AutoplayInput::Pointer;
    std::string apiUrl;
    std::string caFile;
    bool mute = false;  // no audio at all
    bool helpRequested = false;
    // Prints the monotonic clock on standard error once the first frame is shown (start-up benchmarks).
    bool reportFirstFrame = false;

    static AppOptions Parse(const std::vector<std::string>& arguments);
};

}  // namespace App
