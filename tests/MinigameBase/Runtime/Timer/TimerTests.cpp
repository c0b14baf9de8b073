/*
 * Checks a timer that can be paused and the view that prints its time as minutes and seconds. The
 * tests advance the host's clock by hand, so nothing has to wait. A view and its timer sit on the
 * same object, which stays inactive until the view is set up, because enabling it is what starts
 * the timer and reports a missing text.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/Timer/Timer.h"
#include "MinigameBase/Runtime/Timer/TimerUI.h"

#include <gtest/gtest.h>

namespace MinigameBaseTests {
namespace {

using namespace Engine;
using namespace Vyn::MinigameBase;

TEST(TimerTest, ResumeWhileRunningChangesNothingAndBeginStartsAgain)
{
    TestHost host;
    auto* timer = GameObject::Create("Timer")->AddComponent<Timer::Timer>();
    timer->Begin();
    host.AdvanceRealTime(2.0);
    // Resuming a running timer must not start its count afresh: the 2 s already passed stay.
    timer->Resume();
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 2.0);
    timer->Pause();
    host.AdvanceRealTime(3.0);
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 2.0);
    timer->Resume();
    host.AdvanceRealTime(1.0);
    // 2 s before the pause plus 1 s after it; the 3 s spent paused are left out.
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 3.0);
    timer->Begin();
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 0.0);
}

TEST(TimerTest, TheTextShowsMinutesAndSecondsWithoutHours)
{
    // 3903 s is 1 h 5 min 3 s, and the hour is dropped rather than added to the minutes.
    EXPECT_EQ(Timer::TimerUI::Format(Timer::ITimer::Duration(3600 + 5 * 60 + 3)), "05:03");
    EXPECT_EQ(Timer::TimerUI::Format(Timer::ITimer::Duration(65.9)), "01:05");
    EXPECT_EQ(Timer::TimerUI::Format(Timer::ITimer::Duration(0)), "00:00");
}

TEST(TimerTest, TheViewShowsTheTimeOneSecondAfterItIsEnabled)
{
    TestHost host;
    GameObject* object = GameObject::CreateWith<RectTransform>("Timer");
    object->SetActive(false);
    object->AddComponent<Timer::Timer>();
    auto* label = object->AddComponent<TextLabel>();
    auto* view = object->AddComponent<Timer::TimerUI>();
    view->SetText(label);
    view->SetStartWhenEnabled(true);
    object->SetActive(true);
    host.StepSeconds(0.9f);
    EXPECT_EQ(label->text(), "");
    // 0.9 + 0.2 = 1.1 s passes the first full second; 64 s later, 65.1 s reads 01:05.
    host.StepSeconds(0.2f);
    EXPECT_EQ(label->text(), "00:01");
    host.StepSeconds(64.0f);
    EXPECT_EQ(label->text(), "01:05");
}

TEST(TimerTest, AViewWithoutTextLogsAnError)
{
    TestHost host;
    LogCapture log;
    GameObject* object = GameObject::Create("Timer");
    object->SetActive(false);
    object->AddComponent<Timer::Timer>();
    object->AddComponent<Timer::TimerUI>();
    object->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Error, Timer::TimerUI::MissingTextError), 1u);
}

}  // namespace
}  // namespace MinigameBaseTests
