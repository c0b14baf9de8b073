/*
 * Finds where the typing caret stands in a label's text layout and keeps a blinking image there.
 * Show gets the spot from SpotIn, derives the blink state from the time since the last edit,
 * requests a redraw for the next switch, then places the image that Ensure creates on first need.
 * Hide only disables the image, so the next Show uses it again.
 */
#include "Engine/UI/InputFieldCaret.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

#include <cmath>

namespace Engine {
namespace {

// A caret's horizontal place and vertical extent; `shown` stays false when the caret's line is cut
// off.
struct CaretSpot {
    float x = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool shown = false;
};

// Where the caret stands before glyph `index`, in the label's rectangle space.
CaretSpot SpotIn(const TextLabel& label, const Rect& rect, int index)
{
    const TextLayout& layout = label.layout();
    const auto& glyphs = layout.glyphs;
    CaretSpot spot;
    int line = 0;
    if (index < static_cast<int>(glyphs.size())) {
        spot.x = glyphs[static_cast<size_t>(index)].x;
        line = glyphs[static_cast<size_t>(index)].line;
    } else if (!glyphs.empty()) {
        // Past the last glyph the caret stands at its far edge: x 30 with advance 8 gives 38.
        spot.x = glyphs.back().x + glyphs.back().advance;
        line = glyphs.back().line;
    } else {
        const Rect area = label.TextArea(rect);
        // Without glyphs the alignment decides: in an area from -100 with width 200, a fraction of
        // 0.5 gives x 0.
        spot.x = area.xMin() + area.width * HorizontalFraction(label.alignment());
    }
    if (line < 0)
        return spot;  // cut off
    if (line < static_cast<int>(layout.lines.size())) {
        const TextLayout::Line& l = layout.lines[static_cast<size_t>(line)];
        spot.bottom = l.baseline - l.descent;
        spot.top = l.baseline + l.ascent;
    } else {
        // No text yet: a line of the label's size where the first line would stand.
        const FontMetrics& metrics = label.font()->metrics();
        const float height = metrics.Ascent(label.fontSize()) + metrics.Descent(label.fontSize());
        const Rect area = label.TextArea(rect);
        // The free height is shared out by the alignment. With yMax 20, area height 40, line
        // height 16 and fraction 0.5, the top is 20 - 24 * 0.5 = 8 and the bottom -8.
        spot.top = area.yMax() - (area.height - height) * VerticalFractionFromTop(label.alignment());
        spot.bottom = spot.top - height;
    }
    spot.shown = true;
    return spot;
}

}  // namespace

Image* InputFieldCaret::image() const { return image_.get(); }

Image* InputFieldCaret::Ensure(TextLabel& label)
{
    if (Image* existing = image_.get())
        return existing;
    GameObject* object = GameObject::CreateWith<RectTransform>("Caret", label.transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    // Anchoring to the label's lower-left corner is what lets Show subtract the rectangle's
    // minimum. The pivot centres the bar on x and lets it grow up from the line's bottom.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.0f});
    Image* image = object->AddComponent<Image>();
    // The bar takes no pointer hits, so it does not cover the text beneath it for presses.
    image->SetRaycastTarget(false);
    image_ = image;
    return image;
}

void InputFieldCaret::Show(TextLabel& label, int index, float sinceEdit)
{
    const RectTransform* labelRect = label.rectTransform();
    const Rect rect = labelRect ? labelRect->rect() : Rect{};
    const CaretSpot spot = SpotIn(label, rect, index);
    const float phase = std::fmod(sinceEdit, blinkPeriod);
    const bool blinkOn = phase < blinkPeriod * 0.5f;
    // The next blink is a change of the picture.
    const float halfPeriod = blinkPeriod * 0.5f;
    // With a period of 1, 1.25 s after an edit the phase is 0.25: on, and the next switch is 0.25
    // s away. At 1.75 s the phase is 0.75: off, and again 0.25 s remain.
    Redraw::RequestAt(Time::realtimeSinceStartup() + (blinkOn ? halfPeriod - phase : blinkPeriod - phase));
    Image* image = Ensure(label);
    image->SetEnabled(spot.shown && blinkOn);
    image->SetColor(label.color());
    auto* caretRect = static_cast<RectTransform*>(image->transform());
    caretRect->SetAnchoredPosition({spot.x - rect.xMin(), spot.bottom - rect.yMin()});
    caretRect->SetSizeDelta({width, spot.top - spot.bottom});
}

void InputFieldCaret::Hide()
{
    if (Image* image = image_.get())
        image->SetEnabled(false);
}

}  // namespace Engine
