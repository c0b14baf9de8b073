#pragma once

#include <limits>

namespace Engine {

// Whether the next frame can differ from the last one, and if not, when it can. After each frame
// the engine asks its own sources (routines waiting a frame or a condition, as tweens do; timed
// waits and repeating timers; starts, destroys and scene loads still pending) and adds what was
// asked for: input and screen changes, and components that change what is drawn on their own (an
// animation in Update, a countdown, a blinking caret). When nothing is due, a window backend waits
// for the next event or NextDue() and draws nothing.
class Redraw {
public:
    static constexpr double never = std::numeric_limits<double>::infinity();

    // The next frame can differ: run it as soon as the display allows.
    static void Request();
    // The picture can change at `realtime` (seconds of Time::realtimeSinceStartup()).
    static void RequestAt(double realtime);
    // From any thread: work for the main thread arrived (wakes a waiting frame loop).
    static void RequestFromAnyThread();

    // The real time the next frame is due: now or earlier when it can differ at once, `never`
    // when only outside input can change anything.
    static double NextDue();
    static bool Needed();

    // How a waiting backend is woken from another thread; must be safe to call from any thread.
    using Waker = void (*)();
    static void SetWaker(Waker waker);

    // Frame loop only: the requests made before this frame are served by it.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
