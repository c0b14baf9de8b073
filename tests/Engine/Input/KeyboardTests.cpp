/*
 * Checks keyboard state and typed text as seen through Input and Keyboard. Injected events show up
 * after the next host.Step(): a key then has down, held and up states, and text and key presses
 * form one ordered list for that frame. The last test checks that Application::Reset clears global
 * input requests.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Input/EnhancedTouchSupport.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

class KeyboardTest : public ::testing::Test {
protected:
    TestHost host{450, 800};
};

TEST_F(KeyboardTest, KeyGoesDownHeldAndUp)
{
    Input::InjectKeyDown(KeyCode::Backspace);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_TRUE((*Keyboard::current())[KeyCode::Backspace].isPressed());

    // With no new event the key stays held, but the down state lasts for one frame only.
    host.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));

    Input::InjectKeyUp(KeyCode::Backspace);
    host.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
}

TEST_F(KeyboardTest, TypingAndEditingKeysKeepTheirOrderWithinAFrame)
{
    // Typing, deleting and typing again in one frame works only if the order survives, since a
    // Backspace must meet the text that came before it.
    Input::InjectText("Đ");
    Input::InjectKeyDown(KeyCode::Backspace);
    // The second argument marks an auto-repeat of a key that is already down.
    Input::InjectKeyDown(KeyCode::Backspace, true);
    Input::InjectText("ặng");
    host.Step();

    // Joins just the typed pieces; the two Backspaces do not edit the string. Code that has to
    // apply them reads keyboardEvents instead.
    EXPECT_EQ(Input::inputString(), "Đặng");
    const auto& events = Input::keyboardEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, KeyboardEvent::Type::Text);
    EXPECT_EQ(events[0].text, "Đ");
    EXPECT_EQ(events[1].key, KeyCode::Backspace);
    EXPECT_FALSE(events[1].repeat);
    EXPECT_TRUE(events[2].repeat) << "auto-repeats reach text editing although the key is already down";
    EXPECT_EQ(events[3].text, "ặng");

    // Both lists belong to a single frame, so a step without input empties them.
    host.Step();
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_TRUE(Input::keyboardEvents().empty());
}

TEST_F(KeyboardTest, ControlNamesAreTheBindingNames)
{
    Keyboard& keyboard = *Keyboard::current();
    // Names lead to the same control objects as key codes, checked by address. The top-row digit
    // Alpha9 goes by "digit9", and a name without a control gives null.
    EXPECT_EQ(keyboard.FindButton("space"), &keyboard.key(KeyCode::Space));
    EXPECT_EQ(keyboard.FindButton("digit9"), &keyboard.key(KeyCode::Alpha9));
    EXPECT_EQ(keyboard.FindButton("z"), &keyboard.key(KeyCode::Z));
    EXPECT_EQ(keyboard.FindButton("none"), nullptr);
}

TEST_F(KeyboardTest, TextInputRequestAndEnhancedTouchClearOnReset)
{
    Input::BeginTextInput({10, 20, 300, 40});
    EnhancedTouchSupport::Enable();
    EXPECT_TRUE(Input::textInputActive());
    EXPECT_EQ(Input::textInputArea().width, 300);
    EXPECT_TRUE(EnhancedTouchSupport::enabled());

    // Both settings are static and would otherwise carry over to whatever runs next in the same
    // process.
    Application::Reset();
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_FALSE(EnhancedTouchSupport::enabled());
}

}  // namespace
