/*
 * Drives the engine from a clock the host owns: each step moves now_ forward, then runs one frame
 * of that length.
 */
#include "Engine/Core/TestHost.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"

namespace Engine {

TestHost::TestHost(int screenWidth, int screenHeight, uint32_t seed)
{
    Application::Reset();
    Time::SetClock([this] { return now_; });
    Screen::SetSafeAreaInsets(0, 0);
    Screen::SetSize(screenWidth, screenHeight);
    Random::InitState(seed);
}

TestHost::~TestHost()
{
    Application::Reset();
    // The clock lambda captures this, so it must not outlive the host.
    Time::SetClock({});
}

void TestHost::Step(float seconds)
{
    now_ += seconds;
    Application::RunFrame(seconds);
}

void TestHost::StepFrames(int frames, float seconds)
{
    for (int i = 0; i < frames; ++i)
        Step(seconds);
}

void TestHost::StepSeconds(float seconds, float frameSeconds)
{
    // The tolerance absorbs tiny rounding in the summed clock. The last frame may overshoot: 1 s
    // in 0.3 s frames takes four.
    const double end = now_ + seconds - 1e-9;
    while (now_ < end)
        Step(frameSeconds);
}

}  // namespace Engine
