/*
 * Checks how an input action turns presses on its bound controls into performed and canceled
 * events. Tests inject raw input, step the host and compare the recorded reports, which name the
 * event and the device behind it. One action can be bound to several controls, and it counts as
 * pressed for as long as one of them is held.
 */
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// The letter wheel's "Pointer Held" action, recording what it reports.
class PointerHeldTest : public ::testing::Test {
protected:
    // The subscribers are in place before Enable, so no report can be missed.
    void SetUp() override
    {
        action.AddBinding("<Touchscreen>/primaryTouch/press");
        action.AddBinding("<Mouse>/leftButton");
        action.performed.Subscribe([this](const InputAction::CallbackContext& c) { Record("performed", c); });
        action.canceled.Subscribe([this](const InputAction::CallbackContext& c) { Record("canceled", c); });
        action.Enable();
    }

    void Record(const std::string& what, const InputAction::CallbackContext& context)
    {
        // A context may come without a device; the report then says "nothing" instead of reading
        // through null.
        const InputDevice* device = context.device();
        reports.push_back(what + " by " + (device ? device->layout() : "nothing"));
    }

    TestHost host{450, 800};
    InputAction action{"Pointer Held"};
    std::vector<std::string> reports;
};

TEST_F(PointerHeldTest, ReportsTheActingDevice)
{
    Input::InjectTouchBegin(1, {10, 10});
    host.Step();
    EXPECT_TRUE(action.IsPressed());
    Input::InjectTouchEnd(1, {10, 10});
    host.Step();
    Input::InjectPointerDown({5, 5});
    host.Step();
    Input::InjectPointerUp({5, 5});
    host.Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"performed by Touchscreen", "canceled by Touchscreen",
                                                 "performed by Mouse", "canceled by Mouse"}));
    EXPECT_FALSE(action.IsPressed());
}

TEST_F(PointerHeldTest, SecondHeldControlCarriesTheActionOn)
{
    Input::InjectPointerDown({5, 5});
    Input::InjectTouchBegin(1, {10, 10});
    // The mouse is let go while the finger is still down, so the action neither cancels nor
    // performs again. It passes to the touch, which is why the final cancel names the touchscreen.
    Input::InjectPointerUp({5, 5});
    host.Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"performed by Mouse"}));
    // Compares addresses: the active control must be the very press control of the primary touch.
    EXPECT_EQ(action.activeControl(), &Touchscreen::current()->primaryTouch().press());

    Input::InjectTouchEnd(1, {10, 10});
    host.Step();
    EXPECT_EQ(reports.back(), "canceled by Touchscreen");
}

TEST_F(PointerHeldTest, OnlyThePrimaryTouchActs)
{
    Input::InjectTouchBegin(1, {10, 10});
    // The second finger is not the primary touch, so neither its start nor its end may show up. A
    // cancel here would mean that its release was taken for the first finger's.
    Input::InjectTouchBegin(2, {20, 20});
    Input::InjectTouchEnd(2, {20, 20});
    host.Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"performed by Touchscreen"}));
}

TEST_F(PointerHeldTest, DisabledActionIsSilentAndDisablingCancels)
{
    Input::InjectPointerDown({5, 5});
    host.Step();
    // Disabling a held action cancels it within the call, without a step.
    action.Disable();
    EXPECT_EQ(reports.back(), "canceled by Mouse");
    Input::InjectPointerUp({5, 5});
    Input::InjectPointerDown({5, 5});
    host.Step();
    // Still the first performed and its cancel: the release and the new press reached a disabled
    // action.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PointerHeldTest, RemovedDeviceCancelsWhatItHeld)
{
    Input::InjectPointerDown({5, 5});
    // Removing the device acts like a release of what it held. The report still names the mouse,
    // so the device has to be readable during the callback, although current() is null afterwards.
    Input::InjectDeviceRemoved(InputDeviceType::Mouse);
    host.Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"performed by Mouse", "canceled by Mouse"}));
    EXPECT_EQ(Mouse::current(), nullptr);
}

TEST_F(PointerHeldTest, CopyStartsDisabledWithoutSubscribers)
{
    // A copy takes over the bindings but neither the enabled state nor the subscribers. Both
    // actions see the press below, yet one report is made, by the original.
    InputAction copy(action);
    EXPECT_FALSE(copy.enabled());
    EXPECT_EQ(copy.bindings(), action.bindings());
    copy.Enable();
    Input::InjectPointerDown({5, 5});
    host.Step();
    EXPECT_TRUE(copy.IsPressed());
    EXPECT_EQ(reports.size(), 1u) << "only the original's subscriber ran";
}

TEST(InputActionTest, CallbackMayDestroyAnotherActionOfTheSameEvent)
{
    TestHost host{450, 800};
    auto first = std::make_unique<InputAction>("first", "<Mouse>/leftButton");
    auto second = std::make_unique<InputAction>("second", "<Mouse>/leftButton");
    // Destroys the second action while the press that both are bound to is being handled, so the
    // code that walks the actions must cope with one vanishing on the way.
    first->performed.Subscribe([&](const InputAction::CallbackContext&) { second.reset(); });
    first->Enable();
    second->Enable();
    Input::InjectPointerDown({1, 1});
    host.Step();
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(first->IsPressed());
}

TEST(InputActionTest, BindingToNoControlIsLogged)
{
    TestHost host{450, 800};
    // The capture comes first because the bad path is reported while the action is constructed,
    // before it is enabled.
    LogCapture log;
    InputAction action("broken", "<Mouse>/fourthButton");
    EXPECT_TRUE(log.Contains("<Mouse>/fourthButton"));
}

}  // namespace
