/*
 * Lays out a label's text on demand and turns it into draw-list spans. Setters only store values;
 * LayoutFor and Cached compare the current inputs with those of their last result and recompute on
 * a difference, so nothing has to be marked dirty. Draw takes the layout for its placement, maps
 * its spans to screen corners, drops those that are transparent or outside the clip, and adds one
 * command covering the rest.
 */
#include "Engine/UI/TextLabel.h"

#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace Engine {
namespace {

Vector2 ToScreen(const Affine& toScreen, float x, float y) { return toScreen.MultiplyPoint(Vector3(x, y)).xy(); }

// Tests the quad's bounding box, so a rotated quad may pass without touching the clip, but one
// that overlaps it is not dropped.
bool QuadMeets(const std::array<Vector2, 4>& quad, const Rect& clip)
{
    float x0 = quad[0].x, x1 = x0, y0 = quad[0].y, y1 = y0;
    for (const Vector2& p : quad) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 > clip.xMin() && x0 < clip.xMax() && y1 > clip.yMin() && y0 < clip.yMax();
}

}  // namespace

TextLabel::TextLabel() : font_(Font::Default()) {}

void TextLabel::SetFont(std::shared_ptr<const Font> font) { font_ = font ? std::move(font) : Font::Default(); }

// The bottom margin moves the origin since y runs upwards: {0, 0, 100, 40} with left 5, top 2,
// right 5, bottom 3 gives {5, 3, 90, 35}.
Rect TextLabel::TextArea(const Rect& rect) const
{
    return {rect.x + margin_.left, rect.y + margin_.bottom, rect.width - margin_.left - margin_.right,
            rect.height - margin_.top - margin_.bottom};
}

TextSettings TextLabel::CurrentSettings() const
{
    TextSettings settings = settings_;
    // Filled in on a copy because the metrics come from font_; as part of the compared settings, a
    // different metrics pointer also makes the caches miss.
    settings.metrics = &font_->metrics();
    return settings;
}

const TextLayout& TextLabel::LayoutFor(const Rect& rect) const
{
    const TextSettings settings = CurrentSettings();
    const Rect area = TextArea(rect);
    if (!layoutValid_ || layoutText_ != text_ || !(layoutSettings_ == settings) || !(layoutArea_ == area)) {
        TextGenerator::Generate(text_, settings, area, layout_);
        layoutText_ = text_;
        layoutSettings_ = settings;
        layoutArea_ = area;
        layoutValid_ = true;
    }
    return layout_;
}

const TextLayout& TextLabel::layout() const
{
    const RectTransform* rect = rectTransform();
    return LayoutFor(rect ? rect->rect() : Rect{});
}

void TextLabel::Draw(DrawList& list, const GraphicPlacement& placement) const
{
    if (text_.empty())
        return;
    const TextLayout& laidOut = LayoutFor(placement.rect);
    const Affine& toScreen = placement.toScreen;
    // The length of (c, d) scales the font size: with c = 3 and d = 4, a span of size 10 is drawn
    // at 50.
    const float scale = std::sqrt(toScreen.c * toScreen.c + toScreen.d * toScreen.d);
    bool clipped = placement.clipped;
    Rect clip = placement.clip;
    if (settings_.overflow == TextOverflow::Masking) {
        const Rect area = CanvasTraversal::ScreenBounds(toScreen, TextArea(placement.rect));
        clip = clipped ? CanvasTraversal::Intersect(clip, area) : area;
        clipped = true;
    }

    // The command refers to its spans by index range, so they must stay contiguous in the list.
    const int firstSpan = static_cast<int>(list.spans.size());
    for (const TextLayout::Span& span : laidOut.spans) {
        // A tag's colour still fades with the label: tag alpha 0.5, label alpha 0.5 and placement
        // alpha 0.5 give 0.125 under an opaque tint.
        Color spanColor = span.hasColor ? span.color.WithAlpha(span.color.a * color().a) : color();
        spanColor = spanColor * tint();
        spanColor.a *= placement.alpha;
        if (spanColor.a <= 0.0f)
            continue;
        const float bottom = span.baseline - span.descent;
        const float top = span.baseline + span.ascent;
        const std::array<Vector2, 4> corners{ToScreen(toScreen, span.x, bottom), ToScreen(toScreen, span.x, top),
                                             ToScreen(toScreen, span.x + span.width, top),
                                             ToScreen(toScreen, span.x + span.width, bottom)};
        if (clipped && !QuadMeets(corners, clip))
            continue;
        list.spans.push_back({span.text, span.size * scale, span.style, spanColor, corners});
    }
    const int spanCount = static_cast<int>(list.spans.size()) - firstSpan;
    if (spanCount == 0)
        return;
    DrawCommand command;
    command.type = DrawCommandType::Text;
    command.graphic = this;
    command.font = font_;
    command.firstSpan = firstSpan;
    command.spanCount = spanCount;
    command.clipped = clipped;
    command.clip = clip;
    list.commands.push_back(std::move(command));
}

float TextLabel::Cached(SizeCache& cache, float width,
                        float (*measure)(std::string_view, const TextSettings&, float)) const
{
    const TextSettings settings = CurrentSettings();
    if (!cache.Holds(text_, settings, width)) {
        cache.value = measure(text_, settings, width);
        cache.text = text_;
        cache.settings = settings;
        cache.width = width;
        cache.valid = true;
    }
    return cache.value;
}

float TextLabel::preferredWidth() const
{
    const auto measure = [](std::string_view text, const TextSettings& settings, float) {
        return TextGenerator::PreferredWidth(text, settings);
    };
    return Cached(preferredWidth_, 0.0f, measure) + margin_.left + margin_.right;
}

float TextLabel::preferredHeight() const
{
    const RectTransform* rect = rectTransform();
    // The height depends on the rectangle's current width, so that width must be settled before
    // this is asked; without a transform the text is measured at width 0.
    const float width = rect ? TextArea(rect->rect()).width : 0.0f;
    return Cached(preferredHeight_, width, &TextGenerator::PreferredHeight) + margin_.top + margin_.bottom;
}

}  // namespace Engine
