#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {

class Image;
class TextLabel;

// The blinking bar that shows where typing goes in a focused input field: an image on a child of
// the field's text label, made the first time it is shown, in the label's colour.
class InputFieldCaret {
public:
    static constexpr float width = 2.0f;
    // Seconds of one on-and-off blink; the caret is on for the first half, from the last edit.
    static constexpr float blinkPeriod = 1.0f;

    // Places the caret before shown character `index` of the label (after the last one when
    // `index` is the count); `sinceEdit` is the real time since the text or caret last changed.
    void Show(TextLabel& label, int index, float sinceEdit);
    void Hide();
    Image* image() const;

private:
    Image* Ensure(TextLabel& label);

    Ref<Image> image_;
};

}  // namespace Engine
