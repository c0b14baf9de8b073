#include "App/WindowLoop.h"

#include "App/AudioScope.h"
#include "App/GameApp.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Render/WindowBackend.h"

#include <algorithm>

namespace App {

int WindowLoop::Run(const AppOptions& options)
{
    Render::WindowBackend window(options.windowWidth, options.windowHeight, windowTitle);
    window.SetSafeAreaInsets(static_cast<float>(options.safeAreaTop), static_cast<float>(options.safeAreaBottom));
    const AudioScope audio(options.mute);
    Engine::Application::Start();
    double last = Engine::Time::realtimeSinceStartup();
    while (true) {
        window.PollEvents();
        if (Engine::Application::quitRequested())
            break;
        const double now = Engine::Time::realtimeSinceStartup();
        Engine::Application::RunFrame(std::min(now - last, longestFrameSeconds));
        last = now;
        window.RenderFrame();
    }
    GameApp::Shutdown();
    return 0;
}

}  // namespace App
