#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/InputFieldCaret.h"
#include "Engine/UI/Selectable.h"
#include "Engine/Core/Event.h"

#include <string>
#include <string_view>

namespace Engine {

class Graphic;
class TextLabel;

// A one-line text entry. Selecting it (a press on it) focuses it: typed text goes in at the caret,
// Backspace, Delete, the arrows, Home and End edit, Return submits and Escape ends the edit; a
// press elsewhere ends it too. Hiding the field drops the focus without onEndEdit. Its text label
// shows the text (masked for passwords, rich-text tags shown as typed); the placeholder shows
// while the text is empty. The character limit counts UTF-16 units (0: none).
class InputField : public Selectable, public IPointerClickHandler {
public:
    ENGINE_COMPONENT(InputField)

    enum class ContentType { Standard, Password };

    InputField() = default;
    // A copy keeps the text and the settings, not the focus.
    InputField(const InputField& other);

    std::string text() const;
    // Cuts the text to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);

    TextLabel* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(TextLabel* label);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // The mask shown for each character of a password (UTF-8).
    const std::string& asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(std::string mask);

    bool isFocused() const { return focused_; }
    // In UTF-16 units from the start of the text.
    int caretPosition() const { return caret_; }
    // The caret's image while the field has been focused (null before).
    Image* caretImage() const { return caretBar_.image(); }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();

    // The text shown by the label: the text, or one mask character per character of it.
    std::string displayText() const;

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }
    Event<const std::string&>& onSubmit() { return onSubmit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Drops the focus; true when there was one.
    bool EndFocus();
    void ProcessKeyboard();
    void HandleKey(KeyCode key);
    void Insert(std::u16string_view text);
    void Erase(int from, int to);
    void ReplaceValue(std::u16string value, int caret, bool notify);
    std::u16string Limited(std::u16string value) const;
    int PreviousBoundary(int position) const;
    int NextBoundary(int position) const;
    void UpdateLabel() const;
    void UpdateCaret();
    void MoveCaret(int position);

    std::u16string value_;
    Ref<TextLabel> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    std::string asteriskChar_ = "*";
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    Event<const std::string&> onSubmit_;

    bool focused_ = false;
    int caret_ = 0;
    InputFieldCaret caretBar_;
    float lastEdit_ = 0.0f;  // real time of the last change of text or caret
};

}  // namespace Engine
