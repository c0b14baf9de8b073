/*
 * Keeps an editable text as UTF-16, applies keys and typed text at a caret, and mirrors the result
 * to a label and a placeholder. After construction the text changes only in ReplaceValue, which
 * cuts it to the limit, stores it, moves the caret, refreshes the label and then notifies. Update
 * handles keyboard events only while the field is focused and places the caret bar afterwards.
 * Focus begins in ActivateInputField and ends in EndFocus, reached directly on disable or through
 * DeactivateInputField, which also raises onEndEdit. The caret counts UTF-16 units and is kept off
 * the middle of a surrogate pair.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"

#include <algorithm>

#include <unicode/utf16.h>

namespace Engine {
namespace {

// A character above U+FFFF takes two units, a high one and then a low one. Editing, cutting and
// counting use these two tests to treat the pair as one character.
bool IsLowSurrogate(char16_t unit) { return U16_IS_TRAIL(unit); }
bool IsHighSurrogate(char16_t unit) { return U16_IS_LEAD(unit); }

// Typed text without control characters (a one-line field keeps no line breaks or tabs).
std::u16string Printable(std::u16string_view text)
{
    std::u16string out;
    for (char16_t unit : text) {
        // Units below 0x20 include tab and line breaks; 0x7F is the delete control code.
        // Surrogates lie far above both, so pairs pass through whole.
        if (unit >= 0x20 && unit != 0x7F)
            out.push_back(unit);
    }
    return out;
}

}  // namespace

// Listeners, caret position, blink time and caret bar are left at their defaults too, so the copy
// raises nothing to the source's listeners and makes a caret image of its own.
InputField::InputField(const InputField& other)
    : Selectable(other),
      value_(other.value_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      asteriskChar_(other.asteriskChar_)
{
}

std::string InputField::text() const { return Text::ToUtf8(value_); }

void InputField::SetText(std::string_view utf8)
{
    std::u16string value = Text::ToUtf16(utf8);
    // The caret stays at its old index where the new text is long enough; MoveCaret clamps it
    // otherwise.
    ReplaceValue(std::move(value), caret_, true);
}

void InputField::SetTextWithoutNotify(std::string_view utf8) { ReplaceValue(Text::ToUtf16(utf8), caret_, false); }

void InputField::SetTextComponent(TextLabel* label)
{
    textComponent_ = label;
    // What was typed shows as typed: tags are not interpreted.
    if (label)
        label->SetRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit)
{
    characterLimit_ = std::max(0, limit);
    // Putting the same text through again applies the new limit, so listeners hear of it only if
    // something was cut.
    ReplaceValue(value_, caret_, true);
}

void InputField::SetContentType(ContentType type)
{
    contentType_ = type;
    UpdateLabel();
}

void InputField::SetAsteriskChar(std::string mask)
{
    asteriskChar_ = std::move(mask);
    UpdateLabel();
}

// Moves the caret and restarts the blink, so the bar is visible right after an edit or arrow key.
// SetCaretPosition alone leaves the blink time as it is.
void InputField::MoveCaret(int position)
{
    SetCaretPosition(position);
    lastEdit_ = Time::unscaledTime();
}

void InputField::SetCaretPosition(int position)
{
    caret_ = std::clamp(position, 0, static_cast<int>(value_.size()));
    // A position between the halves of a pair steps back to its start: with "a" followed by a
    // pair, position 2 becomes 1.
    if (caret_ > 0 && caret_ < static_cast<int>(value_.size()) && IsLowSurrogate(value_[static_cast<size_t>(caret_)]))
        --caret_;
}

std::string InputField::displayText() const
{
    if (contentType_ != ContentType::Password)
        return Text::ToUtf8(value_);
    std::string shown;
    for (char16_t unit : value_) {
        // Skipping low halves gives a pair one mask, matching the count UpdateCaret makes.
        if (!IsLowSurrogate(unit))
            shown += asteriskChar_;
    }
    return shown;
}

std::u16string InputField::Limited(std::u16string value) const
{
    if (characterLimit_ <= 0 || static_cast<int>(value.size()) <= characterLimit_)
        return value;
    size_t keep = static_cast<size_t>(characterLimit_);
    // With limit 2 and "a" followed by a pair, the second unit kept would be a lone high half, so
    // only "a" stays.
    if (IsHighSurrogate(value[keep - 1]))
        --keep;  // never half a character
    value.resize(keep);
    return value;
}

void InputField::ReplaceValue(std::u16string value, int caret, bool notify)
{
    value = Limited(std::move(value));
    // Compared after the cut, so text that differs only beyond the limit counts as unchanged.
    const bool changed = value != value_;
    value_ = std::move(value);
    // Must follow the assignment, because the caret is clamped against value_. Listeners come last
    // and so see text, caret and label already in agreement.
    MoveCaret(caret);
    UpdateLabel();
    if (changed && notify)
        onValueChanged_.Raise(text());
}

void InputField::Insert(std::u16string_view typed)
{
    std::u16string insert = Printable(typed);
    if (characterLimit_ > 0) {
        // The typed part is shortened here, not the whole text, since Limited would cut the end
        // and lose characters after the caret. With limit 5, "abcd", caret 1 and "xy" typed, room
        // is 1 and the result is "axbcd" with the caret at 2.
        const size_t room = static_cast<size_t>(std::max(0, characterLimit_ - static_cast<int>(value_.size())));
        if (insert.size() > room) {
            size_t keep = room;
            if (keep > 0 && IsHighSurrogate(insert[keep - 1]))
                --keep;
            insert.resize(keep);
        }
    }
    if (insert.empty())
        return;
    std::u16string value = value_;
    value.insert(static_cast<size_t>(caret_), insert);
    ReplaceValue(std::move(value), caret_ + static_cast<int>(insert.size()), true);
}

void InputField::Erase(int from, int to)
{
    // Also covers Backspace at the start and Delete at the end, where the boundary equals the
    // caret: nothing changes and the blink goes on.
    if (from >= to)
        return;
    std::u16string value = value_;
    value.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    ReplaceValue(std::move(value), from, true);
}

int InputField::PreviousBoundary(int position) const
{
    // Returns the start of the character before the position, stepping over two units for a pair;
    // at the start it stays 0.
    if (position <= 0)
        return 0;
    --position;
    if (position > 0 && IsLowSurrogate(value_[static_cast<size_t>(position)]))
        --position;
    return position;
}

int InputField::NextBoundary(int position) const
{
    const int size = static_cast<int>(value_.size());
    // Mirror of PreviousBoundary: moves past one whole character and stops at the end of the text.
    if (position >= size)
        return size;
    ++position;
    if (position < size && IsLowSurrogate(value_[static_cast<size_t>(position)]))
        ++position;
    return position;
}

void InputField::UpdateLabel() const
{
    if (TextLabel* label = textComponent_.get())
        label->SetText(displayText());
    if (Graphic* placeholder = placeholder_.get())
        placeholder->SetEnabled(value_.empty());
}

void InputField::ActivateInputField()
{
    if (focused_ || !isActiveAndEnabled() || !IsInteractable())
        return;
    // Set before the selection changes, because OnSelect calls this method again and the first
    // test must then stop it.
    focused_ = true;
    MoveCaret(static_cast<int>(value_.size()));
    if (EventSystem* system = EventSystem::current())
        system->SetSelectedGameObject(gameObject());
    const RectTransform* rect = RectTransform::Of(transform());
    Input::BeginTextInput(rect ? RectTransformUtility::ScreenRect(*rect) : Rect{});
}

void InputField::DeactivateInputField()
{
    if (EndFocus())
        onEndEdit_.Raise(text());
}

bool InputField::EndFocus()
{
    if (!focused_)
        return false;
    // Cleared before the selection is, so an OnDeselect that follows finds no focus and onEndEdit
    // is not raised a second time.
    focused_ = false;
    caretBar_.Hide();
    Input::EndTextInput();
    // The selection is dropped only while it is still this object; one that has already moved
    // elsewhere is left alone.
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == gameObject())
        system->SetSelectedGameObject(nullptr);
    return true;
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        ActivateInputField();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable()
{
    // A field that is hidden or destroyed keeps its text and raises nothing: listeners may be
    // going away with it.
    EndFocus();
    Selectable::OnDisable();
}

void InputField::Update()
{
    Selectable::Update();
    // A field that stops being interactable during an edit ends it with onEndEdit, before this
    // frame's keys are applied.
    if (focused_ && !IsInteractable())
        DeactivateInputField();
    if (focused_)
        ProcessKeyboard();
    // Runs after the keyboard so the bar stands where this frame's edits left the caret.
    UpdateCaret();
}

void InputField::UpdateCaret()
{
    TextLabel* label = textComponent_.get();
    if (!focused_ || !label)
        return;
    // The label shows one character per code point of the text.
    int shownIndex = 0;
    // Turns the UTF-16 caret into a character index: after one pair and one letter, caret 3 gives
    // index 2.
    for (int i = 0; i < caret_; ++i) {
        if (!IsLowSurrogate(value_[static_cast<size_t>(i)]))
            ++shownIndex;
    }
    caretBar_.Show(*label, shownIndex, Time::unscaledTime() - lastEdit_);
}

void InputField::ProcessKeyboard()
{
    // Keys and typed text in the order they came, so that "ab", Backspace, "c" gives "ac".
    const std::vector<KeyboardEvent> events = Input::keyboardEvents();
    for (const KeyboardEvent& event : events) {
        // Return, Escape or a listener can end the focus midway; the remaining events are then
        // dropped.
        if (!focused_)
            return;
        if (event.type == KeyboardEvent::Type::Text)
            Insert(Text::ToUtf16(event.text));
        else
            HandleKey(event.key);
    }
}

void InputField::HandleKey(KeyCode key)
{
    switch (key) {
    case KeyCode::Backspace: Erase(PreviousBoundary(caret_), caret_); break;
    case KeyCode::Delete: Erase(caret_, NextBoundary(caret_)); break;
    case KeyCode::LeftArrow: MoveCaret(PreviousBoundary(caret_)); break;
    case KeyCode::RightArrow: MoveCaret(NextBoundary(caret_)); break;
    case KeyCode::Home: MoveCaret(0); break;
    case KeyCode::End: MoveCaret(static_cast<int>(value_.size())); break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        // onSubmit is raised while the field is still focused, and onEndEdit follows from the
        // deactivation. If a submit listener ends the focus itself, the second call does nothing.
        onSubmit_.Raise(text());
        DeactivateInputField();
        break;
    case KeyCode::Escape: DeactivateInputField(); break;
    default: break;
    }
}

}  // namespace Engine
