/*
 * Runs the game in a desktop window on the calling thread. Each turn sleeps until an event or the
 * next due redraw, advances the game by the time passed, then draws.
 */
#include "App/WindowLoop.h"

#include "App/AudioScope.h"
#include "App/GameApp.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Render/WindowBackend.h"

#include <optional>
#include <utility>

namespace App {

int WindowLoop::Run(const AppOptions& options)
{
    Render::WindowBackend window(options.windowWidth, options.windowHeight, windowTitle);
    window.SetSafeAreaInsets(static_cast<float>(options.safeAreaTop), static_cast<float>(options.safeAreaBottom));
    // Opened once the first frame is on screen; the music asked for until then starts with it.
    std::optional<AudioScope> audio;
    Engine::Application::Start();
    double last = Engine::Time::realtimeSinceStartup();
    bool firstFrame = options.reportFirstFrame;
    while (true) {
        const double due = Engine::Redraw::NextDue();
        // Must be worked out before the wait, as the deadline may have passed afterwards. It
        // decides how FrameTime treats a gap of 5 seconds: all 5 after an idle wait, 0.25
        // otherwise.
        const bool idle = due > Engine::Time::realtimeSinceStartup();
        window.WaitForEvents(due);
        if (Engine::Application::quitRequested())
            break;
        const double now = Engine::Time::realtimeSinceStartup();
        Engine::Application::RunFrame(FrameTime(now - last, idle));
        last = now;
        window.RenderFrame();
        if (std::exchange(firstFrame, false))
            GameApp::ReportFirstFrame();
        if (!audio)
            audio.emplace(options.mute);
    }
    // Runs while the window and the audio still exist, since both are locals destroyed on return.
    GameApp::Shutdown();
    return 0;
}

}  // namespace App
