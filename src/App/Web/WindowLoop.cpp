#include "App/WindowLoop.h"

#include "App/AudioScope.h"
#include "App/GameApp.h"
#include "App/Web/PageProbe.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Render/WindowBackend.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <iostream>
#include <optional>
#include <utility>

namespace App {
namespace {

// What the page's game runs on; it lives as long as the page (the browser owns the loop).
struct RunningGame {
    Render::WindowBackend window;
    std::optional<AudioScope> audio;  // opened once the first frame is on screen
    bool mute;
    double last = 0.0;
    bool waited = false;  // animation frames went by with nothing to do
    bool shown = false;

    explicit RunningGame(const AppOptions& options)
        : window(options.windowWidth, options.windowHeight, WindowLoop::windowTitle), mute(options.mute)
    {
        window.SetSafeAreaInsets(static_cast<float>(options.safeAreaTop), static_cast<float>(options.safeAreaBottom));
    }
};

// Tells the page that the game is on screen (it drops its loading text; tests read the time).
EM_JS(void, ReportFirstFrameToPage, (), {
    Module.firstFrameAt = performance.now();
    if (Module.firstFrame)
        Module.firstFrame();
});

void Stop(RunningGame* game)
{
    emscripten_cancel_main_loop();
    GameApp::Shutdown();
    delete game;
}

// One animation frame. The loop never blocks: the browser calls it again at its next refresh (and
// not at all in a hidden tab). When nothing can have changed it runs no frame and draws nothing.
void Turn(void* running)
{
    auto* game = static_cast<RunningGame*>(running);
    try {
        game->window.PollEvents();
        if (Engine::Application::quitRequested()) {
            Stop(game);
            return;
        }
        const double now = Engine::Time::realtimeSinceStartup();
        if (Engine::Redraw::NextDue() > now) {
            game->waited = true;
            return;
        }
        Engine::Application::RunFrame(WindowLoop::FrameTime(now - game->last, std::exchange(game->waited, false)));
        game->last = now;
        game->window.RenderFrame();
        if (!std::exchange(game->shown, true)) {
            ReportFirstFrameToPage();
            game->audio.emplace(game->mute);
        }
    } catch (const std::exception& error) {
        std::cerr << "wordconnect: " << error.what() << '\n';
        Stop(game);
    }
}

}  // namespace

int WindowLoop::Run(const AppOptions& options)
{
    auto* game = new RunningGame(options);
    PageProbe::Install();
    Engine::Application::Start();
    game->last = Engine::Time::realtimeSinceStartup();
    // 0 frames per second: the browser's animation frames set the pace.
    emscripten_set_main_loop_arg(&Turn, game, 0, false);
    return 0;
}

}  // namespace App
