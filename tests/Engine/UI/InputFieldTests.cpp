/*
 * Drives a text field with clicks, typed text and keys, and checks its text, what its label shows,
 * its caret and the events it raises. SetUp builds the field and records the texts from
 * onValueChanged and onEndEdit in two vectors. Typing and keys reach the field only while it has
 * the focus, so tests call Focus() first; SetText works without it. Pressing elsewhere, pressing
 * Return or hiding the field gives the focus up.
 */
#include "Engine/UI/Support/UITestScene.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;
using UITest::UITestScene;

// An input field as the account panel builds one: an image with an entry label and a placeholder.
class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fieldRect = scene.Child("Field", {0, 100}, {480, 44});
        fieldRect->gameObject()->AddComponent<Image>();
        field = fieldRect->gameObject()->AddComponent<InputField>();
        entry = UITestScene::Child("Text", fieldRect, {10, 0}, {450, 40})->gameObject()->AddComponent<TextLabel>();
        placeholder = UITestScene::Child("Placeholder", fieldRect, {10, 0}, {450, 40})->gameObject()->AddComponent<TextLabel>();
        placeholder->SetText("Mật khẩu Korvel");
        field->SetTextComponent(entry);
        field->SetPlaceholder(placeholder);
        field->onValueChanged().Subscribe([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit().Subscribe([this](const std::string& text) { endEdits.push_back(text); });
        scene.host.Step();
    }

    void Focus() { scene.driver.Click(*fieldRect); }

    // Declared before the scene and so destroyed after it, which keeps these vectors alive for the
    // callbacks as long as the field exists.
    std::vector<std::string> changes;
    std::vector<std::string> endEdits;
    UITestScene scene;
    RectTransform* fieldRect = nullptr;
    InputField* field = nullptr;
    TextLabel* entry = nullptr;
    TextLabel* placeholder = nullptr;
};

TEST_F(InputFieldTest, ClickingFocusesAndTypedTextAndEditingKeysApplyInOrder)
{
    EXPECT_FALSE(field->isFocused());
    // Text typed without the focus is lost, not kept for later.
    scene.driver.Type("ignored");
    EXPECT_EQ(field->text(), "");

    Focus();
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    // Everything below is handled in one frame, so text and keys must stay in order. "Nghiêm"
    // loses its m, gains "m🎮", the caret steps back over the emoji, and the second Backspace
    // removes the m before it.
    Input::InjectText("Nghiêm");
    Input::InjectKeyDown(KeyCode::Backspace);
    Input::InjectText("m🎮");
    Input::InjectKeyDown(KeyCode::LeftArrow);
    Input::InjectKeyDown(KeyCode::Backspace);
    scene.host.Step();
    EXPECT_EQ(field->text(), "Nghiê🎮");
    EXPECT_EQ(entry->text(), "Nghiê🎮");
    EXPECT_FALSE(placeholder->enabled()) << "the placeholder hides once there is text";
    EXPECT_EQ(changes.back(), "Nghiê🎮");
}

TEST_F(InputFieldTest, APasswordIsMaskedOneMarkPerCharacter)
{
    field->SetContentType(InputField::ContentType::Password);
    // Four characters give four marks. Counting UTF-16 units would give five, as the emoji takes
    // two.
    field->SetText("mật🎮");
    EXPECT_EQ(field->text(), "mật🎮");
    EXPECT_EQ(entry->text(), "****");
    // The mark is a string, so it may take several bytes, and the label changes at once without
    // new text.
    field->SetAsteriskChar("•");
    EXPECT_EQ(entry->text(), "••••");
    field->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(entry->text(), "mật🎮");
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTypingAndSetTextInUtf16Units)
{
    field->SetCharacterLimit(5);
    Focus();
    scene.driver.Type("abcd🎮");  // the emoji takes two units: it does not fit in the fifth
    EXPECT_EQ(field->text(), "abcd");
    // The e fills the fifth and last unit, so the f is dropped.
    scene.driver.Type("e");
    scene.driver.Type("f");
    EXPECT_EQ(field->text(), "abcde");

    // The limit also cuts text set from code: of the seven units the first five remain. Lowering
    // the limit to 2 afterwards shortens the existing text and reports the change.
    field->SetText("ổn định");
    EXPECT_EQ(field->text(), "ổn đị");
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "ổn");
    EXPECT_EQ(changes.back(), "ổn");
}

TEST_F(InputFieldTest, ControlCharactersAreDroppedAndRichTextIsShownAsTyped)
{
    Focus();
    scene.driver.Type("a\tb\nc<b>");
    EXPECT_EQ(field->text(), "abc<b>");
    // With rich text off the label shows <b> as plain characters and does not take it as a tag.
    EXPECT_FALSE(entry->richText());
}

TEST_F(InputFieldTest, PressingElsewhereOrReturnEndsTheEditAndKeepsTheText)
{
    int clicks = 0;
    RectTransform* buttonRect = scene.Child("Login", {0, -200}, {200, 50});
    buttonRect->gameObject()->AddComponent<Image>();
    // The handler checks the focus at the moment of the click: the press has to end the edit
    // first, so that a button can read the finished text.
    buttonRect->gameObject()->AddComponent<Button>()->onClick().Subscribe([&] {
        clicks += 1;
        EXPECT_FALSE(field->isFocused()) << "the field has ended its edit before the click";
    });

    Focus();
    scene.driver.Type("korvel");
    scene.driver.Click(*buttonRect);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(clicks, 1);
    // Comparing the whole vector also shows that the edit ended exactly once.
    EXPECT_EQ(endEdits, std::vector<std::string>{"korvel"});

    std::string submitted;
    field->onSubmit().Subscribe([&](const std::string& text) { submitted = text; });
    // Focusing again keeps the old text, and the new character goes in after it.
    Focus();
    scene.driver.Type("!");
    scene.driver.PressKey(KeyCode::Return);
    EXPECT_EQ(submitted, "korvel!");
    EXPECT_FALSE(field->isFocused());
    scene.driver.Type("?");
    EXPECT_EQ(field->text(), "korvel!");
}

TEST_F(InputFieldTest, TheCaretStandsAtTheInsertionPointAndBlinksWhileFocused)
{
    // The caret image does not exist until the field is first focused.
    EXPECT_EQ(field->caretImage(), nullptr);
    Focus();
    const Image* caret = field->caretImage();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->enabled());
    EXPECT_FALSE(caret->raycastTarget());
    // The label is 450 wide and centred 10 to the right of the screen's middle, so it starts at
    // 145. An empty field has its caret there.
    const float left = 360 + 10 - 225;  // the label's left edge on screen
    EXPECT_FLOAT_EQ(UITestDriver::Center(*caret->rectTransform()).x, left);

    scene.driver.Type("ab");  // built-in metrics: half an em (18 pixels at size 36) a letter
    EXPECT_FLOAT_EQ(UITestDriver::Center(*caret->rectTransform()).x, left + 36);
    scene.driver.PressKey(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(UITestDriver::Center(*caret->rectTransform()).x, left + 18);

    // The time runs from the last key press. A key such as Home starts the blinking afresh, so the
    // caret is visible while the user is working.
    scene.host.StepSeconds(0.7f);
    EXPECT_FALSE(caret->enabled()) << "blinked off";
    scene.driver.PressKey(KeyCode::Home);
    EXPECT_TRUE(caret->enabled()) << "on again after an edit";

    // This point is far outside the field, so it takes the focus away and hides the caret.
    scene.driver.Click({10, 10});
    EXPECT_FALSE(caret->enabled());
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocusAndLosesIt)
{
    field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    Focus();
    ASSERT_TRUE(field->isFocused());
    // Hiding the object drops the focus and text input without reporting an end of the edit,
    // unlike pressing elsewhere.
    fieldRect->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(endEdits.empty()) << "hiding is no end of an edit";
    EXPECT_FALSE(Input::textInputActive());
    fieldRect->gameObject()->SetActive(true);
    // The field is still empty, so its placeholder has to be showing when it comes back.
    EXPECT_EQ(placeholder->enabled(), true);
}

}  // namespace
