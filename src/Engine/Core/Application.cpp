/*
 * Drives the engine one frame at a time and holds the state shared by the whole application:
 * hooks, the quit flag and the platform. Start runs the first-scene hooks and loads a scene, after
 * which the window loop calls RunFrame repeatedly. The notifications reach every behaviour still
 * alive, and Reset returns the engine to its starting state through the same hook mechanism that
 * other modules register with.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

struct FrameHook {
    int id;
    FramePhase phase;
    std::function<void()> run;
};

struct AppState {
    std::vector<FrameHook> hooks;
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void()>> beforeFirstScene;
    // Reset leaves this counter alone, so an id is not handed out twice and an old id cannot
    // remove a newer hook.
    int nextHookId = 1;
    bool inFrame = false;
    bool quitRequested = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

AppState& app()
{
    static AppState s;
    return s;
}

void RunHooks(FramePhase phase)
{
    // The copy is taken for each phase. A hook removed by an earlier one still runs in this pass,
    // while one added during it waits for the next pass of its phase.
    const std::vector<FrameHook> hooks = app().hooks;  // a hook may add or remove hooks
    for (const auto& hook : hooks) {
        if (hook.phase == phase)
            hook.run();
    }
}

template <class Notify>
void ForEachBehaviour(Notify notify)
{
    // Collects first and notifies afterwards, because a callback may create or destroy objects and
    // so change the lists being walked. The second loop passes over behaviours that are gone by
    // their turn.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& object : ObjectRegistry::Objects()) {
        if (!object)
            continue;
        for (const auto& component : object->components()) {
            if (Behaviour* behaviour = BehaviourIn(component))
                behaviours.emplace_back(behaviour);
        }
    }
    for (const auto& behaviour : behaviours) {
        if (Behaviour* b = behaviour.get())
            notify(*b);
    }
}

}  // namespace

void Application::RunFrame(double unscaledDeltaSeconds)
{
    AppState& s = app();
    s.inFrame = true;
    // Redraw and time move on before any hook or update, so all of them work with the new frame's
    // time.
    Redraw::BeginFrame();
    Time::BeginFrame(unscaledDeltaSeconds);
    RunHooks(FramePhase::EarlyUpdate);
    ObjectRegistry::RunStarts();
    ObjectRegistry::RunUpdates();
    RoutineScheduler::StepFrame();
    RoutineScheduler::StepInvokes();
    ObjectRegistry::RunLateUpdates();
    SceneManager::StepAsyncOperations();
    RunHooks(FramePhase::EndOfFrame);
    RoutineScheduler::StepEndOfFrame();
    // Destruction waits until the end-of-frame routines have run, so objects destroyed earlier in
    // the frame are still there for them. Deferred scene loads follow, and the registry is
    // compacted last, when nothing more walks it in this frame.
    ObjectRegistry::RunPendingDestroys();
    SceneManager::RunDeferredLoads();
    ObjectRegistry::Compact();
    s.inFrame = false;
}

bool Application::IsInFrame() { return app().inFrame; }

int Application::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    const int id = app().nextHookId++;
    app().hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Application::RemoveFrameHook(int id)
{
    auto& hooks = app().hooks;
    // An unknown id removes nothing.
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const FrameHook& h) { return h.id == id; }), hooks.end());
}

void Application::AddResetHook(std::function<void()> hook) { app().resetHooks.push_back(std::move(hook)); }

void Application::AddBeforeFirstSceneHook(std::function<void()> hook)
{
    app().beforeFirstScene.push_back(std::move(hook));
}

void Application::Start(const std::string& firstScene)
{
    for (const auto& hook : app().beforeFirstScene)
        hook();
    const auto& build = SceneManager::BuildSettings();
    // A scene named by the caller wins over the first one in the build settings. With neither, no
    // scene is loaded.
    const std::string name = !firstScene.empty() ? firstScene : (build.empty() ? std::string() : build.front());
    if (!name.empty())
        SceneManager::LoadScene(name);
}

void Application::NotifyPause(bool paused)
{
    Redraw::Request();
    ForEachBehaviour([paused](Behaviour& b) { Lifecycle::NotifyPause(b, paused); });
}

void Application::NotifyFocus(bool focused)
{
    ForEachBehaviour([focused](Behaviour& b) { Lifecycle::NotifyFocus(b, focused); });
}

void Application::NotifyQuit()
{
    ForEachBehaviour([](Behaviour& b) { Lifecycle::NotifyQuit(b); });
}

// Returned by reference, so callers use it both to read the flag and to set it.
bool& Application::quitRequested() { return app().quitRequested; }

RuntimePlatform Application::platform() { return app().platform; }

void Application::SetPlatform(RuntimePlatform platform) { app().platform = platform; }

std::string Application::PlatformName()
{
    switch (app().platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    }
    return "Unknown";
}

std::string Application::version() { return WORDCONNECT_VERSION; }

void Application::Reset()
{
    // Objects go first, while the scheduler, scenes and time they may use during destruction are
    // not yet reset.
    ObjectRegistry::DestroyAll();
    RoutineScheduler::Reset();
    SceneManager::Reset();
    Time::Reset();
    Redraw::Reset();
    AppState& s = app();
    s.inFrame = false;
    s.quitRequested = false;
    // These must be added again before another Start. Frame and reset hooks stay, as modules such
    // as Audio register theirs just once in a static initialiser.
    s.beforeFirstScene.clear();
    s.platform = RuntimePlatform::LinuxPlayer;
    // Run last, so that each module's hook finds the engine state above already reset.
    for (const auto& hook : s.resetHooks)
        hook();
}

}  // namespace Engine
