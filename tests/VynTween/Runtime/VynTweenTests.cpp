/*
 * Checks when tweens report values and complete, and what the easing functions return. The tween
 * tests drive a host frame by frame while Trace notes the frame number of the callbacks, so timing
 * is compared by frame rather than by the clock. A tween runs either on the shared worker, through
 * Value, or on a component that starts the routine from ValueC itself. Stopping the handle or
 * destroying that component must end the tween with no completion call.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"
#include "VynTween/Runtime/TweenDefinitions.h"
#include "VynTween/Runtime/VynTween.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vyn::Tweening;
using Engine::TestHost;

namespace {

struct Trace {
    std::vector<std::pair<int, float>> values;  // (frame, value)
    int completedFrame = -1;

    VynTween::ValueChanged OnValue()
    {
        // The callbacks keep a pointer to this Trace, so it must outlive the tween.
        return [this](float v) { values.emplace_back(Engine::Time::frameCount(), v); };
    }
    VynTween::Completed OnComplete()
    {
        return [this] { completedFrame = Engine::Time::frameCount(); };
    }
};

class TweenTest : public ::testing::Test {
protected:
    TestHost host;
    Trace trace;
};

TEST_F(TweenTest, FirstValueIsProgressZeroOnTheNextFrameAndOneIsNeverReported)
{
    host.Step(0.125f);
    VynTween::Value(0, 1, 1, 0, Easing::EASE_IN_QUAD, trace.OnValue(), trace.OnComplete());
    EXPECT_TRUE(trace.values.empty());
    host.StepFrames(20, 0.125f);  // binary-exact frame times

    ASSERT_FALSE(trace.values.empty());
    EXPECT_EQ(trace.values.front(), std::make_pair(2, 0.0f));
    for (const auto& [frame, value] : trace.values)
        EXPECT_LT(value, 1.0f);
    // One second in steps of 0.125 s gives progress 0, 0.125 and so on up to 0.875: eight values,
    // on frames 2 to 9.
    EXPECT_EQ(trace.values.size(), 8u);
    // The frame that reaches the end reports nothing and waits once more; onComplete comes next.
    EXPECT_EQ(trace.values.back().first, 9);
    EXPECT_EQ(trace.completedFrame, 11);
}

TEST_F(TweenTest, ZeroTimeReportsNothingAndCompletesTheFrameAfterTheDelay)
{
    VynTween::Value(5, 9, 0, 0, Easing::EASE_OUT_CUBIC, trace.OnValue(), trace.OnComplete());
    host.StepFrames(5);
    EXPECT_TRUE(trace.values.empty());
    EXPECT_EQ(trace.completedFrame, 2);
}

TEST_F(TweenTest, DelayRunsOnScaledGameTime)
{
    // At half speed the 0.5 s delay takes 1 s of real time: seven frames give 0.4375 s of game
    // time, and the eighth brings it to 0.5 s.
    Engine::Time::SetTimeScale(0.5f);
    VynTween::Value(0, 1, 10, 0.5f, Easing::EASE_IN_SINE, trace.OnValue(), trace.OnComplete());
    host.StepFrames(7, 0.125f);  // 0.875 s of real time
    EXPECT_TRUE(trace.values.empty());
    host.Step(0.125f);  // one second of real time: the delay has passed
    EXPECT_EQ(trace.values.size(), 1u);
}

TEST_F(TweenTest, StoppingSkipsCompletionAndTheWorkerSurvivesSceneChanges)
{
    Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
    Engine::RoutineHandle handle = VynTween::Value(0, 1, 0.2f, Easing::EASE_IN_QUAD, trace.OnValue(), trace.OnComplete());
    Engine::SceneManager::LoadScene("Next");
    host.StepFrames(3);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(VynTween::Worker()->gameObject()->name(), "VynTween Worker");
    handle.Stop();
    host.StepFrames(30);
    // -1 is the starting value, so completion was not called.
    EXPECT_EQ(trace.completedFrame, -1);
}

TEST_F(TweenTest, CallerHostedTweenEndsWithItsComponent)
{
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<VynTweenWorker>();
    owner->StartRoutine(VynTween::ValueC(0, 1, 1, 0, Easing::EASE_IN_QUAD, trace.OnValue(), trace.OnComplete()));
    host.StepFrames(3);
    Engine::Destroy(owner->gameObject());
    host.StepFrames(100);
    EXPECT_EQ(trace.values.size(), 4u);  // three frames, and the one whose end destroys it
    EXPECT_EQ(trace.completedFrame, -1);
}

TEST(EasingTest, CharacteristicValues)
{
    using T = TweenDefinitions;
    const auto& map = T::TweenMap();
    EXPECT_EQ(map.size(), 30u);
    EXPECT_EQ(map[Easing::EASE_IN_OUT_BOUNCE], &T::EaseInOutBounce);
    EXPECT_EQ(map[Easing::EASE_IN_QUAD], &T::EaseInQuad);
    // Whatever its shape, a curve must start at 0 and end at 1, or a tween would miss its end
    // values.
    for (int k = 0; k < EasingCount; ++k) {
        const auto f = map[static_cast<Easing>(k)];
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f) << k;
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-6f) << k;
    }
    EXPECT_FLOAT_EQ(T::EaseOutBounce(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(T::EaseOutBounce(0.0f), 0.0f);
    // Back and elastic curves overshoot, so callers cannot assume results between 0 and 1.
    EXPECT_LT(T::EaseInBack(0.3f), 0.0f);
    EXPECT_GT(T::EaseOutElastic(0.2f), 1.0f);
    EXPECT_FLOAT_EQ(T::EaseInQuad(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(T::EaseOutCubic(0.5f), 0.875f);
    // Worked by hand: 2 * 0.25^2 = 0.125, and for the cubic below 1 - (2 - 2 * 0.75)^3 / 2 =
    // 0.9375.
    EXPECT_FLOAT_EQ(T::EaseInOutQuad(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(T::EaseInOutCubic(0.75f), 0.9375f);
    EXPECT_FLOAT_EQ(T::EaseInOutSine(0.5f), 0.5f);
    // 2^(10 * 0.5 - 10) = 2^-5 = 0.03125.
    EXPECT_FLOAT_EQ(T::EaseInExpo(0.5f), 0.03125f);
    EXPECT_FLOAT_EQ(T::EaseOutBounce(0.5f), 0.765625f);
    EXPECT_FLOAT_EQ(T::EaseInOutBounce(0.5f), 0.5f);
}

}  // namespace
