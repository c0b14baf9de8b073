#pragma once

#include "App/AppOptions.h"

#include <functional>
#include <string>

namespace App {

// Runs the game as its options say: the first scene of the build settings in a window, or offscreen
// for a screenshot after simulated time. Windowed and scripted runs play audio unless muted;
// screenshots are silent.
class GameApp {
public:
    static constexpr double screenshotFrameSeconds = 1.0 / 60.0;
    // Under the data folder: rasterised art and the font files fontconfig found, kept between runs.
    static constexpr const char* rasterCacheFolder = "art-cache";
    static constexpr const char* fontMatchesFile = "font-matches";

    explicit GameApp(AppOptions options) : options_(std::move(options)) {}

    // The process's exit status: 0, 1 when running failed (or, with --autoplay, a level's progress
    // could not be saved), 2 for options it cannot honour, 3 when another game holds the data folder.
    int Run();

    // Quit notifications, then every object goes while the engine that runs them is still whole
    // (static destruction order would not guarantee it).
    static void Shutdown();
    // Prints the monotonic clock at the first frame on screen (--report-first-frame), which a
    // launching script also reads, so that it can tell exec to first frame.
    static void ReportFirstFrame();

private:
    // Tells the player that another game runs on the data folder; nothing of it is touched.
    int RefuseSecondGame(const std::string& holder) const;
    // Hands the options to the subsystems that read them; throws AppOptions::Error.
    void ApplyOptions() const;
    void ApplySafeArea() const;
    int RunScreenshot() const;
    // The scripted player (--autoplay); with --screenshot, the screen --at seconds after its last level.
    int RunAutoplay() const;
    int RunWindow() const;
    // Runs `run` while holding the data folder, or refuses when another game holds it.
    int RunWithDataFolder(const std::function<int()>& run) const;

    AppOptions options_;
};

}  // namespace App
