#pragma once

#include "Engine/Core/Coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

// A wait object whose keepWaiting the scheduler checks once per frame (after Update).
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

// What a routine can wait for (`co_await NextFrame{}` …). Every wait resumes on a later frame than
// the one it started in, except WaitForEndOfFrame, which resumes at the end of the current one.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds;  // game time (scaled)
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// The wait a suspended routine is in; kept inline so per-frame waits allocate nothing.
struct RoutineWait {
    enum class Kind { None, Frame, GameTime, RealTime, Until, While, Custom, EndOfFrame };
    Kind kind = Kind::None;
    int frame = 0;        // frame in which the wait began
    double until = 0.0;   // game or real time to reach
    std::function<bool()> predicate;
    std::shared_ptr<const CustomYieldInstruction> custom;

    bool KeepWaiting() const;
};

// A coroutine run by the engine's scheduler on behalf of a component.
class Routine {
public:
    struct promise_type;
    using Handle = Coroutine::coroutine_handle<promise_type>;

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Coroutine::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle child;  // a nested routine to run to its end before this one resumes
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Coroutine::suspend_always initial_suspend() noexcept { return {}; }
        Coroutine::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitForSeconds wait);
        Suspend await_transform(WaitForSecondsRealtime wait);
        Suspend await_transform(WaitUntil wait);
        Suspend await_transform(WaitWhile wait);
        Suspend await_transform(Routine nested);
        Suspend await_transform(std::shared_ptr<const CustomYieldInstruction> instruction);

        template <class T>
        Suspend await_transform(std::shared_ptr<T> instruction)
            requires std::is_base_of_v<CustomYieldInstruction, T>
        {
            return await_transform(std::shared_ptr<const CustomYieldInstruction>(std::move(instruction)));
        }

        template <class T>
        Suspend await_transform(T instruction)
            requires std::is_base_of_v<CustomYieldInstruction, std::decay_t<T>>
        {
            return await_transform(
                std::shared_ptr<const CustomYieldInstruction>(std::make_shared<std::decay_t<T>>(std::move(instruction))));
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct RoutineState;

// Identifies a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace Engine
