/*
 * Turns injected pointer, scroll, touch and key events into frames and checks the state they leave
 * behind. The tests queue events through the Inject functions, call host.Step() to run a frame,
 * then read the outcome through the polled Input calls, Mouse or Touchscreen. A queued event has
 * no effect until the next step, so the order inject, step, read matters. Flags such as down, up
 * and the touch phases describe one frame only, which is why many tests step again without new
 * input to see them change.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

struct PointerFlags {
    bool down;
    bool held;
    bool up;
};

PointerFlags LegacyPointer() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }

// The caller passes a label for the step because a failure is reported at the lines below, which
// are shared by the checks of several frames.
void ExpectFlags(PointerFlags actual, PointerFlags expected, const char* when)
{
    EXPECT_EQ(actual.down, expected.down) << when;
    EXPECT_EQ(actual.held, expected.held) << when;
    EXPECT_EQ(actual.up, expected.up) << when;
}

class PointerTest : public ::testing::Test {
protected:
    TestHost host{450, 800};
};

TEST_F(PointerTest, MouseClickGoesThroughPressHoldRelease)
{
    Input::InjectPointerDown({10, 20});
    ExpectFlags(LegacyPointer(), {false, false, false}, "injected, before the frame");
    host.Step();
    ExpectFlags(LegacyPointer(), {true, true, false}, "press frame");
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    EXPECT_TRUE(Mouse::current()->leftButton().wasPressedThisFrame());

    // A move with no button event: down has to drop after its one frame while held stays set.
    Input::InjectPointerMove({30, 40});
    host.Step();
    ExpectFlags(LegacyPointer(), {false, true, false}, "held frame");
    EXPECT_EQ(Mouse::current()->position(), Vector2(30, 40));

    Input::InjectPointerUp({35, 45});
    host.Step();
    ExpectFlags(LegacyPointer(), {false, false, true}, "release frame");
    EXPECT_EQ(Input::mousePosition(), Vector2(35, 45));

    // A frame without input clears the up flag, so a release is seen just once.
    host.Step();
    ExpectFlags(LegacyPointer(), {false, false, false}, "after release");
}

TEST_F(PointerTest, PressAndReleaseBetweenTwoFramesShowBothInOneFrame)
{
    // Both events land in the same frame. Down and up are each reported, but held reads false
    // because it gives the state after the last event, and by then the button is up.
    Input::InjectPointerDown({5, 5});
    Input::InjectPointerUp({5, 5});
    host.Step();
    ExpectFlags(LegacyPointer(), {true, false, true}, "tap frame");
}

TEST_F(PointerTest, OtherButtonsLeaveTheLeftButtonAlone)
{
    Input::InjectPointerDown({1, 1}, MouseButton::Right);
    host.Step();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // unknown buttons read as up
}

TEST_F(PointerTest, ScrollLastsOneFrame)
{
    // Scroll steps queued for one frame add up, 1 + 2 = 3, and the next frame starts from zero
    // again.
    Input::InjectScroll({0, 1});
    Input::InjectScroll({0, 2});
    host.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    host.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(PointerTest, TouchPhasesAdvanceFrameByFrame)
{
    Input::InjectTouchBegin(7, {100, 200});
    host.Step();
    // GetTouch takes an index, not a finger id, so finger 7 is read at index 0. The count is
    // asserted first because the reads below need that entry to exist.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // With no event for the finger, Began gives way to Stationary, so a new touch is seen as new
    // in one frame only.
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouchMove(7, {110, 210});
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 210));

    Input::InjectTouchEnd(7, {120, 220});
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is still reported in the frame it ended";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerTest, PrimaryTouchDrivesTheLegacyPointerUnlessSimulationIsOff)
{
    EXPECT_EQ(Touchscreen::current(), nullptr) << "no touch screen before its first touch";
    Input::InjectTouchBegin(1, {50, 60});
    host.Step();
    ASSERT_NE(Touchscreen::current(), nullptr);
    ExpectFlags(LegacyPointer(), {true, true, false}, "touch began");
    EXPECT_EQ(Input::mousePosition(), Vector2(50, 60));
    EXPECT_FALSE(Mouse::current()->leftButton().isPressed()) << "the mouse device itself is untouched";

    Input::InjectTouchEnd(1, {55, 65});
    host.Step();
    ExpectFlags(LegacyPointer(), {false, false, true}, "touch ended");

    // With simulation off, a touch neither presses button 0 nor moves the pointer: the position
    // stays at (55, 65), where the earlier touch ended, instead of going to (1, 1).
    Input::SetSimulateMouseWithTouches(false);
    Input::InjectTouchBegin(2, {1, 1});
    host.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(55, 65));
}

TEST_F(PointerTest, PrimaryTouchIsTheFirstOfAGestureUntilEveryFingerLifts)
{
    Input::InjectTouchBegin(1, {10, 10});
    Input::InjectTouchBegin(2, {20, 20});
    host.Step();
    // This reference is kept across the following frames, so the test relies on the device
    // remaining the same object while fingers come and go.
    const Touchscreen& screen = *Touchscreen::current();
    EXPECT_EQ(screen.primaryTouch().touchId(), 1);

    Input::InjectTouchEnd(1, {10, 10});
    host.Step();
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::Ended);

    // Finger 1 was primary and has lifted, but finger 2 keeps the gesture going. Finger 3
    // therefore joins it without becoming primary.
    Input::InjectTouchBegin(3, {30, 30});
    host.Step();
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::None) << "finger 2 is still down";
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a touch that is not primary does not press the pointer";

    // A frame passes with every finger up before finger 4 begins. That closes the gesture and lets
    // the next touch become primary.
    Input::InjectTouchEnd(2, {20, 20});
    Input::InjectTouchEnd(3, {30, 30});
    host.Step();
    Input::InjectTouchBegin(4, {40, 40});
    host.Step();
    EXPECT_EQ(screen.primaryTouch().touchId(), 4);
    EXPECT_EQ(screen.primaryTouch().phase(), TouchPhase::Began);
}

TEST_F(PointerTest, CancelledTouchEndsWithoutAnEndedPhase)
{
    Input::InjectTouchBegin(1, {10, 10});
    host.Step();
    // Like an ended touch, a cancelled one is still listed in the frame it finishes, so index 0
    // can be read after this step.
    Input::InjectTouchCancel(1, {10, 10});
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Touchscreen::current()->primaryTouch().press().isPressed());
}

TEST_F(PointerTest, ResetForgetsHeldInputAndPendingEvents)
{
    // The button and the touch go through a frame and are held state by the time of the reset,
    // while the key below is still queued. The reset has to clear both kinds.
    Input::InjectPointerDown({1, 1});
    Input::InjectTouchBegin(1, {1, 1});
    host.Step();
    Input::InjectKeyDown(KeyCode::A);
    Application::Reset();
    // Without this frame a queued key that survived the reset would go unnoticed, since events
    // only show after a step.
    host.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "events queued before the reset are dropped";
    EXPECT_EQ(Touchscreen::current(), nullptr);
}

}  // namespace
