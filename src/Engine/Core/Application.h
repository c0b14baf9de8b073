#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

enum class FramePhase {
    EarlyUpdate,  // input, pointer events, polled requests: before any Update
    EndOfFrame,   // layout, after every Update and routine
};

// The frame loop and the application's lifecycle.
class Application {
public:
    // One frame: input, Start, Update, routines, timers, LateUpdate, scene loads, end of frame.
    static void RunFrame(double unscaledDeltaSeconds);
    static bool IsInFrame();

    static int AddFrameHook(FramePhase phase, std::function<void()> hook);
    static void RemoveFrameHook(int id);
    // Called by Reset, for modules that keep state of their own.
    static void AddResetHook(std::function<void()> hook);
    // Run by Start before the first scene loads.
    static void AddBeforeFirstSceneHook(std::function<void()> hook);

    // Runs the before-first-scene hooks, then loads `firstScene` (the first registered by default).
    static void Start(const std::string& firstScene = {});

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static void Quit() { quitRequested() = true; }
    static bool& quitRequested();

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static std::string PlatformName();
    // The game's version as built ("0.1").
    static std::string version();

    // Destroys every object, routine, scene and timer; clocks and hooks' modules start anew.
    static void Reset();
};

}  // namespace Engine
