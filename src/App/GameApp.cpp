#include "App/GameApp.h"

#include "App/AudioScope.h"
#include "App/AutoPlayer.h"
#include "App/WindowLoop.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"
#include "Platform/DataFolderLock.h"
#include "Platform/FileSystem.h"
#include "Platform/WebRequest.h"
#include "Render/FontLibrary.h"
#include "Render/HeadlessBackend.h"
#include "Render/ImageDecoder.h"
#include "Render/OffscreenBackend.h"
#include "Render/WindowBackend.h"
#include "Runtime/KorvelBootstrap.h"
#include "Scenes/SceneRegistry.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

namespace App {
namespace {


void PrintError(const std::string& message) { std::cerr << "wordconnect: " << message << '\n'; }

void PrintNoDisplay(const std::string& reason)
{
    PrintError("no display available (" + reason + "); run it on a desktop, or render offscreen with "
               "--screenshot FILE.png --at SECONDS");
}

// Ends an offscreen run however it leaves (an exception too): its frame hook removed, the engine
// shut down, the clock back on real time, before the locals they refer to are gone.
class OffscreenRunScope {
public:
    explicit OffscreenRunScope(int frameHook = -1) : frameHook_(frameHook) {}
    OffscreenRunScope(const OffscreenRunScope&) = delete;
    OffscreenRunScope& operator=(const OffscreenRunScope&) = delete;
    ~OffscreenRunScope()
    {
        if (frameHook_ >= 0)
            Engine::Application::RemoveFrameHook(frameHook_);
        GameApp::Shutdown();
        Engine::Time::SetClock({});
    }

private:
    int frameHook_;
};

}  // namespace

void GameApp::Shutdown()
{
    Engine::Application::NotifyQuit();
    Engine::Application::Reset();
}

void GameApp::ReportFirstFrame()
{
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "first frame at %.6f s (monotonic)\n", now);
    std::fflush(stderr);
}

int GameApp::Run()
{
    if (options_.helpRequested) {
        std::cout << AppOptions::usage << '\n';
        return 0;
    }
    try {
        ApplyOptions();
    } catch (const std::exception& error) {
        PrintError(error.what());
        return 2;
    }
    // The services are in place before the first scene (the intro) loads.
    Korvel::WordConnect::KorvelBootstrap::Register();
    Scenes::SceneRegistry::RegisterAll();
    try {
        if (options_.autoplayLevels)
            return RunWithDataFolder([this] { return RunAutoplay(); });
        if (options_.screenshotPath.empty())
            return RunWindow();
        return RunWithDataFolder([this] { return RunScreenshot(); });
    } catch (const AutoPlayer::NotSaved& notSaved) {
        std::cerr << "progress could not be saved: " << notSaved.what() << '\n';
        return 1;
    } catch (const Render::WindowBackend::NoDisplay& noDisplay) {
        PrintNoDisplay(noDisplay.what());
        return 1;
    } catch (const std::exception& error) {
        PrintError(error.what());
        return 1;
    }
}

// The lock is held until the run ends, so a second game on this folder never writes over this one.
int GameApp::RunWithDataFolder(const std::function<int()>& run) const
{
    const Platform::DataFolderLock lock(Platform::FileSystem::PersistentDataPath());
    if (lock.state() == Platform::DataFolderLock::State::HeldElsewhere)
        return RefuseSecondGame(lock.detail());
    return run();
}

int GameApp::RefuseSecondGame(const std::string& holder) const
{
    const std::string folder = Platform::FileSystem::PersistentDataPath().string();
    PrintError("the game is already running with the data folder " + folder +
               (holder.empty() ? std::string() : " (process " + holder + ")") +
               "; this one stops without touching it");
    if (!options_.autoplayLevels && options_.screenshotPath.empty())  // a window run, on a display
        Render::WindowBackend::ShowMessage(WindowLoop::windowTitle, "Nối Chữ đang chạy ở một cửa sổ khác với cùng thư mục dữ liệu:\n" +
                                                            folder + "\n\nHãy chơi tiếp ở cửa sổ đó.");
    return 3;
}

void GameApp::ApplyOptions() const
{
    if (!options_.dataDir.empty())
        Platform::FileSystem::SetPersistentDataPath(options_.dataDir);
    if (!options_.assetsDir.empty())
        Platform::FileSystem::SetAssetsPath(options_.assetsDir);
    if (!options_.apiUrl.empty())
        Korvel::WordConnect::KorvelBootstrap::UseDevelopmentServer(options_.apiUrl, options_.caFile);
    else if (!options_.caFile.empty())
        Platform::WebRequest::SetExtraCaFile(options_.caFile);
    // Art rasterised once and the fonts found are kept with the player's data, so later starts
    // show them at once.
    Render::ImageDecoder::SetRasterCacheFolder(Platform::FileSystem::PersistentDataPath() / rasterCacheFolder);
    Render::FontLibrary::SetSharedMatchCacheFile(Platform::FileSystem::PersistentDataPath() / fontMatchesFile);
}

// Offscreen, a window pixel is a screen pixel.
void GameApp::ApplySafeArea() const
{
    Engine::Screen::SetSafeAreaInsets(static_cast<float>(options_.safeAreaTop), static_cast<float>(options_.safeAreaBottom));
}

int GameApp::RunScreenshot() const
{
    Render::OffscreenBackend backend(options_.windowWidth, options_.windowHeight);
    ApplySafeArea();
    double now = 0.0;
    Engine::Time::SetClock([&now] { return now; });
    const OffscreenRunScope scope;
    Engine::Application::Start();
    const int frames = std::max(1, static_cast<int>(std::ceil(options_.screenshotAtSeconds / screenshotFrameSeconds - 1e-6)));
    for (int frame = 0; frame < frames && !Engine::Application::quitRequested(); ++frame) {
        now += screenshotFrameSeconds;
        Engine::Application::RunFrame(screenshotFrameSeconds);
    }
    backend.RenderFrame();
    if (options_.reportFirstFrame)
        ReportFirstFrame();
    return backend.SavePng(options_.screenshotPath) ? 0 : 1;
}

int GameApp::RunAutoplay() const
{
    Engine::TestHost host;  // a fresh engine on a simulated clock, no window
    std::unique_ptr<Render::OffscreenBackend> offscreen;
    std::unique_ptr<Render::HeadlessBackend> headless;
    if (options_.screenshotPath.empty())
        headless = std::make_unique<Render::HeadlessBackend>();
    else
        offscreen = std::make_unique<Render::OffscreenBackend>(options_.windowWidth, options_.windowHeight);
    ApplySafeArea();
    // With a screenshot, --at is simulated seconds since the run began: the frame is taken while
    // the player is at it, or after the last level when the run ends sooner.
    bool captured = false;
    bool saved = true;
    const auto capture = [&] {
        if (!offscreen || captured || Engine::Time::realtimeSinceStartup() < options_.screenshotAtSeconds)
            return;
        captured = true;
        offscreen->RenderFrame();
        saved = offscreen->SavePng(options_.screenshotPath);
    };
    AudioScope audio(options_.mute || offscreen);  // pictures are made in silence
    const OffscreenRunScope scope(Engine::Application::AddFrameHook(Engine::FramePhase::EndOfFrame, capture));
    try {
        AutoPlayer::Run(host, *options_.autoplayLevels, std::cout, options_.autoplayInput);
        while (offscreen && !captured)
            host.Step(static_cast<float>(screenshotFrameSeconds));
        audio.LetSoundsEnd(std::chrono::seconds(2));
    } catch (const AutoPlayer::Stuck& stuck) {
        PrintError(std::string("autoplay: ") + stuck.what());
        return 1;
    }
    return saved ? 0 : 1;
}

int GameApp::RunWindow() const
{
    if (std::string reason; !Render::WindowBackend::DisplayAvailable(reason)) {
        PrintNoDisplay(reason);
        return 1;
    }
    return RunWithDataFolder([this] { return WindowLoop::Run(options_); });
}

}  // namespace App
