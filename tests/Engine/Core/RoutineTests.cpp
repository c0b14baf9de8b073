/*
 * Checks when coroutines resume, nest and stop. The coroutine bodies leave frame numbers, log
 * entries or counts in variables of the test through pointers, so those variables must outlive the
 * routine. StartRoutine runs a body at once up to its first wait, and host.Step() drives what
 * comes after.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

class Host : public Behaviour {
public:
    ENGINE_COMPONENT(Host)
};

Routine WaitThenMark(float seconds, bool realtime, int* frameReached)
{
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    *frameReached = Time::frameCount();
}

Routine Child(std::vector<int>* log)
{
    log->push_back(1);
    co_await NextFrame{};
    log->push_back(2);
}

Routine Parent(std::vector<int>* log)
{
    log->push_back(0);
    co_await Child(log);
    log->push_back(3);
}

Routine Counter(int* count)
{
    // Never ends by itself, so a count that stands still proves the routine was stopped from
    // outside. One increment happens at the start and one on each later resume.
    for (;;) {
        ++*count;
        co_await NextFrame{};
    }
}

class RoutineTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so host is in place before GameObject::Create runs
    // for owner.
    TestHost host;
    Host* owner = GameObject::Create("Owner")->AddComponent<Host>();
};

struct TimedCase {
    float timeScale;
    bool realtime;
    int expectedFrame;  // -1: never within 200 frames of 0.1 s
};

class RoutineTimingTest : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(RoutineTimingTest, WaitsFollowTheirClock)
{
    const TimedCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int reached = -1;
    owner->StartRoutine(WaitThenMark(1.0f, c.realtime, &reached));
    host.StepFrames(200, 0.1f);
    EXPECT_EQ(reached, c.expectedFrame);
}

// A wait of 1 s at 0.1 s per frame ends on frame 10. At half speed the game clock gains 0.05 s per
// frame and needs 20, and at scale 0 it never gets there. The realtime waits ignore the scale and
// stay at 10.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineTimingTest,
    ::testing::Values(TimedCase{1.0f, false, 10}, TimedCase{0.5f, false, 20}, TimedCase{0.0f, false, -1},
        TimedCase{0.0f, true, 10}, TimedCase{0.5f, true, 10}));

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrameNeverTheSame)
{
    int reached = -1;
    // Brings the frame count to 1, so the resume one frame later reads 2.
    host.Step();
    owner->StartRoutine(WaitThenMark(0.0f, false, &reached));
    EXPECT_EQ(reached, -1);
    host.Step();
    EXPECT_EQ(reached, 2);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn)
{
    std::vector<int> log;
    owner->StartRoutine(Parent(&log));
    // The parent runs into the child within StartRoutine, so both first entries are there before a
    // frame has passed.
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    // One step is enough for the rest: the parent goes on in the same frame in which the child
    // ends.
    host.Step();
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineTest, StopAndOwnerEndStopTheRoutine)
{
    int count = 0;
    RoutineHandle handle = owner->StartRoutine(Counter(&count));
    host.StepFrames(2);
    // One count from the start and one from each of the two frames.
    EXPECT_EQ(count, 3);
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    host.StepFrames(2);
    EXPECT_EQ(count, 3);

    count = 0;
    owner->StartRoutine(Counter(&count));
    owner->SetEnabled(false);  // disabling the component alone does not stop it
    host.Step();
    EXPECT_EQ(count, 2);
    // Deactivating the object does stop the routine, so the count stays at 2.
    owner->gameObject()->SetActive(false);
    host.Step();
    EXPECT_EQ(count, 2);

    owner->gameObject()->SetActive(true);
    count = 0;
    RoutineHandle last = owner->StartRoutine(Counter(&count));
    Destroy(owner->gameObject());
    // Destroy waits for the end of the frame, so the routine resumes once more, from 1 to 2, and
    // is gone by the second frame.
    host.StepFrames(2);
    EXPECT_FALSE(last.IsRunning());
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame)
{
    bool ready = false;
    int reached = -1;
    // The pointers come in as parameters, which are copied into the coroutine's frame. Captures
    // would live in the lambda object and could dangle once it is gone.
    auto body = [](bool* flag, int* out) -> Routine {
        co_await WaitUntil{[flag] { return *flag; }};
        *out = Time::frameCount();
    };
    owner->StartRoutine(body(&ready, &reached));
    host.StepFrames(3);
    ready = true;
    // Setting the flag resumes nothing by itself; the condition is looked at again in the next
    // step, which is frame 4.
    EXPECT_EQ(reached, -1);
    host.Step();
    EXPECT_EQ(reached, 4);
}

TEST_F(RoutineTest, RepeatingTimerCallsOnGameTime)
{
    int calls = 0;
    owner->InvokeRepeating([&calls] { ++calls; }, 0.5f, 0.25f);
    host.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(calls, 3);  // at 0.5, 0.75, 1.0
    // Without the cancel, the second half would add four calls, at 1.25, 1.5, 1.75 and 2.0.
    owner->CancelInvoke();
    host.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(calls, 3);
}

}  // namespace
