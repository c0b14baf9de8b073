/*
 * Lays out styled text in a rectangle and writes lines, glyph positions and spans of equal style.
 * A Layouter parses the text once, SetSize caches every character's advance, Break splits the text
 * into lines, and Emit cuts, aligns and outputs them. SetSize must come before Break or Emit, as
 * both read the cached advances. Auto-sizing repeats SetSize and Break at different sizes before
 * the final run. Lines are index ranges into the parsed characters, so nothing is copied until the
 * spans are built.
 */
#include "Engine/UI/TextGenerator.h"

#include "Engine/Core/Text.h"

#include "Engine/UI/BuiltinFontMetrics.h"
#include "Engine/UI/RichText.h"

#include <algorithm>
#include <limits>

#include <unicode/utf16.h>

namespace Engine {
namespace {

constexpr char32_t ellipsis = U'\u2026';
// Absorbs rounding, so that text given exactly its measured width does not wrap or get cut.
constexpr float tolerance = 0.01f;
// Each step halves the search range: 12 steps narrow a span of 62 sizes to about 0.015.
constexpr int autoSizeSteps = 12;

std::u32string CodePointsOf(std::string_view utf8)
{
    const std::u16string units = Text::ToUtf16(utf8);
    const auto length = static_cast<int32_t>(units.size());
    std::u32string codepoints;
    codepoints.reserve(units.size());
    // U16_NEXT moves i on by one unit, or by two for a surrogate pair, so the loop has no step of
    // its own.
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(units.data(), i, length, c);
        codepoints.push_back(static_cast<char32_t>(c));
    }
    return codepoints;
}

void AppendUtf16(std::u16string& out, char32_t codepoint)
{
    if (U_IS_BMP(codepoint)) {
        out.push_back(static_cast<char16_t>(codepoint));
    } else {
        out.push_back(static_cast<char16_t>(U16_LEAD(codepoint)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(codepoint)));
    }
}

// A half-open range of character indices. The newline or space at which a line was broken lies
// outside it.
struct LineRange {
    size_t begin;
    size_t end;
    bool endsParagraph;
};

// The outcome of one line-breaking run. brokeWord tells that a word had to be split because it had
// no space to break at.
struct Pass {
    std::vector<LineRange> lines;
    bool brokeWord = false;
    float width = 0.0f;
    float height = 0.0f;
};

// Lays out one parsed text at one base size.
class Layouter {
public:
    // The settings are held by reference and must outlive the layouter.
    Layouter(std::string_view text, const TextSettings& settings) : settings_(settings)
    {
        static const BuiltinFontMetrics builtin;
        metrics_ = settings.metrics ? settings.metrics : &builtin;
        std::u32string codepoints = CodePointsOf(text);
        if (settings.rightToLeft)
            std::reverse(codepoints.begin(), codepoints.end());
        RichText::Parse(codepoints, settings.richText, settings.fontStyle, chars_, styles_);
    }

    // Recomputes the advances only; the parsed text stays, so trying another size is cheap.
    void SetSize(float size)
    {
        size_ = size;
        advances_.resize(chars_.size());
        for (size_t i = 0; i < chars_.size(); ++i)
            advances_[i] = AdvanceOf(chars_[i]);
    }

    // Fills each line greedily. With wrap off, only newlines end a line and the width is ignored.
    Pass Break(float availableWidth, bool wrap) const
    {
        Pass pass;
        size_t lineStart = 0;
        float width = 0.0f;
        size_t lastSpace = std::numeric_limits<size_t>::max();
        size_t i = 0;
        while (i < chars_.size()) {
            const char32_t c = chars_[i].codepoint;
            if (c == U'\n') {
                pass.lines.push_back({lineStart, i, true});
                lineStart = ++i;
                width = 0.0f;
                lastSpace = std::numeric_limits<size_t>::max();
                continue;
            }
            // Spaces never start a new line, so they may hang over the edge. Characters with no
            // advance stay with the one before. Requiring i > lineStart puts at least one
            // character on each line, so that the loop moves on even when the width is 0.
            if (wrap && c != U' ' && advances_[i] > 0.0f && i > lineStart && width + advances_[i] > availableWidth + tolerance) {
                // Goes back to the last space and carries the text after it down. With advances of
                // 10 and a width of 40, "ab cd" overflows at d: the first line is "ab", the second
                // starts at c with width 10, and d is tested again.
                if (lastSpace != std::numeric_limits<size_t>::max() && lastSpace >= lineStart) {
                    pass.lines.push_back({lineStart, lastSpace, false});
                    lineStart = lastSpace + 1;
                    width = Sum(lineStart, i);
                    lastSpace = std::numeric_limits<size_t>::max();
                    continue;
                }
                // No space to go back to, so the word is split before this character.
                pass.lines.push_back({lineStart, i, false});
                pass.brokeWord = true;
                lineStart = i;
                width = 0.0f;
                continue;
            }
            if (c == U' ')
                lastSpace = i;
            width += advances_[i];
            ++i;
        }
        // Added even when empty: empty text gives one line, and a newline at the end gives a last
        // empty line.
        pass.lines.push_back({lineStart, chars_.size(), false});
        Measure(pass);
        return pass;
    }

    void Emit(Pass& pass, const Rect& rect, TextLayout& out) const
    {
        out.spans.clear();
        spanText_.clear();
        out.lines.clear();
        // One entry per character of the parsed text. Those cut off, or dropped at a wrap, keep
        // the default value.
        out.glyphs.assign(chars_.size(), {});
        out.fontSize = size_;
        const bool cuts = settings_.overflow == TextOverflow::Truncate || settings_.overflow == TextOverflow::Ellipsis;
        const size_t shown = cuts ? LinesThatFit(pass, rect.height) : pass.lines.size();
        const bool cutVertically = shown < pass.lines.size();
        pass.lines.resize(shown);
        // Measured again because the alignment below must use only the lines that are kept.
        Measure(pass);
        out.width = pass.width;
        out.height = pass.height;

        // y grows upwards. A 40-high text set to the middle of a 100-high rectangle starts 30
        // below the top; a text taller than the rectangle sticks out above it.
        float top = rect.yMax() - (rect.height - pass.height) * VerticalFractionFromTop(settings_.alignment);
        float baseline = 0.0f;
        for (size_t k = 0; k < pass.lines.size(); ++k) {
            const LineRange& range = pass.lines[k];
            baseline = k == 0 ? top - Ascent(range) : baseline - Step(pass.lines[k - 1], range);
            const bool last = k + 1 == pass.lines.size();
            // When lines were dropped, the last one kept is told to show an ellipsis even if it
            // fits the width.
            EmitLine(range, baseline, rect, cuts, last && cutVertically, out);
        }
        // spanText_ and out.spans grow together, so the index pairs them. Text is gathered in
        // UTF-16 and converted once per span.
        for (size_t k = 0; k < out.spans.size(); ++k)
            out.spans[k].text = Text::ToUtf8(spanText_[k]);
    }

private:
    float SizeOf(const StyledChar& c) const { return styles_[c.style].SizeFor(size_); }

    float AdvanceOf(const StyledChar& c) const
    {
        const float size = SizeOf(c);
        const float advance = metrics_->Advance(c.codepoint, size, styles_[c.style].fontStyle());
        // A character with no advance gets no spacing either; Break relies on the exact zero to
        // keep it on its line.
        if (advance == 0.0f)
            return 0.0f;
        // Spacing is in hundredths of the character's size: 5 at size 40 adds 2.
        float extra = settings_.characterSpacing * size / 100.0f;
        if (c.codepoint == U' ')
            extra += settings_.wordSpacing * size / 100.0f;
        return advance + extra;
    }

    float Sum(size_t begin, size_t end) const
    {
        float sum = 0.0f;
        for (size_t i = begin; i < end; ++i)
            sum += advances_[i];
        return sum;
    }

    // Width without the trailing spaces.
    float VisibleWidth(const LineRange& range) const
    {
        size_t end = range.end;
        while (end > range.begin && chars_[end - 1].codepoint == U' ')
            --end;
        return Sum(range.begin, end);
    }

    template <class Metric>
    float MaxOver(const LineRange& range, Metric metric) const
    {
        // An empty line takes the base size, so blank lines keep their height. Other lines start
        // from 0, so that text set wholly in a smaller size gives a lower line.
        float value = metric(size_);
        if (range.end > range.begin)
            value = 0.0f;
        for (size_t i = range.begin; i < range.end; ++i)
            value = std::max(value, metric(SizeOf(chars_[i])));
        return value;
    }

    float Ascent(const LineRange& r) const { return MaxOver(r, [this](float s) { return metrics_->Ascent(s); }); }
    float Descent(const LineRange& r) const { return MaxOver(r, [this](float s) { return metrics_->Descent(s); }); }
    float LineHeight(const LineRange& r) const { return MaxOver(r, [this](float s) { return metrics_->LineHeight(s); }); }

    float Step(const LineRange& previous, const LineRange& line) const
    {
        // The distance between two baselines depends on the lower line's tallest character, while
        // the added spacing scales with the base size.
        float step = LineHeight(line) + settings_.lineSpacing * size_ / 100.0f;
        if (previous.endsParagraph)
            step += settings_.paragraphSpacing * size_ / 100.0f;
        return step;
    }

    void Measure(Pass& pass) const
    {
        pass.width = 0.0f;
        pass.height = 0.0f;
        for (size_t k = 0; k < pass.lines.size(); ++k) {
            pass.width = std::max(pass.width, VisibleWidth(pass.lines[k]));
            // First ascent, then one step per further line, then the last descent: 16, two steps
            // of 24 and 4 make 68 for three lines.
            pass.height += k == 0 ? Ascent(pass.lines[k]) : Step(pass.lines[k - 1], pass.lines[k]);
        }
        if (!pass.lines.empty())
            pass.height += Descent(pass.lines.back());
    }

    // How many lines fit the height; the first line always stays so that a label never vanishes.
    size_t LinesThatFit(const Pass& pass, float height) const
    {
        float bottom = 0.0f;
        for (size_t k = 0; k < pass.lines.size(); ++k) {
            // Adds up the same parts as Measure, so the lines kept also measure as fitting, unless
            // only the first is left.
            bottom += k == 0 ? Ascent(pass.lines[k]) : Step(pass.lines[k - 1], pass.lines[k]);
            if (k > 0 && bottom + Descent(pass.lines[k]) > height + tolerance)
                return k;
        }
        return pass.lines.size();
    }

    void EmitLine(const LineRange& range, float baseline, const Rect& rect, bool cuts, bool forceEllipsis,
                  TextLayout& out) const
    {
        const int lineIndex = static_cast<int>(out.lines.size());
        size_t end = range.end;
        bool addEllipsis = forceEllipsis && settings_.overflow == TextOverflow::Ellipsis;
        const float ellipsisWidth = end > range.begin ? EllipsisAdvance(chars_[end - 1]) : EllipsisAdvance({ellipsis, 0});
        // A line is cut when it is too wide, or when it fits but must make room for the ellipsis
        // of dropped lines.
        if (cuts && (VisibleWidth({range.begin, end, false}) > rect.width + tolerance || addEllipsis)) {
            // In a width of 100 with an ellipsis of 15, characters are dropped until the rest
            // takes at most 85. If nothing fits, the ellipsis stands alone.
            const float room = rect.width - (settings_.overflow == TextOverflow::Ellipsis ? ellipsisWidth : 0.0f);
            while (end > range.begin && VisibleWidth({range.begin, end, false}) > room + tolerance)
                --end;
            addEllipsis = settings_.overflow == TextOverflow::Ellipsis;
        }
        float width = VisibleWidth({range.begin, end, false});
        if (addEllipsis)
            width += ellipsisWidth;

        TextLayout::Line line;
        line.baseline = baseline;
        line.width = width;
        // Taken from the whole range, not the cut one, to match the baselines Emit has already
        // placed.
        line.ascent = Ascent(range);
        line.descent = Descent(range);
        line.firstGlyph = static_cast<int>(range.begin);
        line.glyphCount = static_cast<int>(end - range.begin);
        out.lines.push_back(line);

        // A line of 60 centred in 100 starts 20 from the left edge.
        float x = rect.xMin() + (rect.width - width) * HorizontalFraction(settings_.alignment);
        for (size_t i = range.begin; i < end; ++i) {
            out.glyphs[i] = {x, advances_[i], lineIndex};
            AppendToSpan(chars_[i], x, advances_[i], baseline, out);
            x += advances_[i];
        }
        // The newline belongs to no range, yet gets a position: no width, at the end of its line.
        if (range.end < chars_.size() && chars_[range.end].codepoint == U'\n')
            out.glyphs[range.end] = {x, 0.0f, lineIndex};
        if (addEllipsis) {
            const uint16_t style = end > range.begin ? chars_[end - 1].style : 0;
            AppendToSpan({ellipsis, style}, x, ellipsisWidth, baseline, out);
        }
    }

    float EllipsisAdvance(const StyledChar& after) const { return AdvanceOf({ellipsis, after.style}); }

    void AppendToSpan(const StyledChar& c, float x, float advance, float baseline, TextLayout& out) const
    {
        const RichTextStyle& style = styles_[c.style];
        const float size = style.SizeFor(size_);
        const bool sameLine = !out.spans.empty() && out.spans.back().baseline == baseline;
        // Starts a new span when the line, size, style or colour changes, or when the character
        // does not begin exactly where the last span ends. sameLine is tested first because it
        // also guards back() against an empty list.
        if (!sameLine || out.spans.back().size != size || out.spans.back().style != style.fontStyle() ||
            out.spans.back().hasColor != style.hasColor || !(out.spans.back().color == style.color) ||
            out.spans.back().x + out.spans.back().width != x) {
            TextLayout::Span span;
            span.x = x;
            span.baseline = baseline;
            span.size = size;
            span.style = style.fontStyle();
            span.hasColor = style.hasColor;
            span.color = style.color;
            span.ascent = metrics_->Ascent(size);
            span.descent = metrics_->Descent(size);
            out.spans.push_back(std::move(span));
            spanText_.emplace_back();
        }
        AppendUtf16(spanText_.back(), c.codepoint);
        out.spans.back().width += advance;
    }

    const TextSettings& settings_;
    const FontMetrics* metrics_;
    std::vector<StyledChar> chars_;
    std::vector<RichTextStyle> styles_;
    std::vector<float> advances_;
    mutable std::vector<std::u16string> spanText_;  // the spans' text while they are emitted
    float size_ = 0.0f;
};

// A split word counts as not fitting, so auto-sizing shrinks the text before it accepts one.
bool Fits(const Pass& pass, const Rect& rect)
{
    return !pass.brokeWord && pass.width <= rect.width + tolerance && pass.height <= rect.height + tolerance;
}

// Finds the largest fitting size by bisection, on the assumption that text which fits at one size
// also fits at smaller ones.
float ChooseSize(Layouter& layouter, const TextSettings& settings, const Rect& rect)
{
    if (!settings.autoSize)
        return settings.fontSize;
    // If the minimum exceeds the maximum, both ends of the search become the maximum.
    const float low = std::min(settings.fontSizeMin, settings.fontSizeMax);
    float lo = low;
    float hi = settings.fontSizeMax;
    layouter.SetSize(hi);
    // The maximum is tried first, because bisection would only come close to it.
    if (Fits(layouter.Break(rect.width, settings.wordWrapping), rect))
        return hi;
    for (int step = 0; step < autoSizeSteps; ++step) {
        const float mid = (lo + hi) * 0.5f;
        layouter.SetSize(mid);
        if (Fits(layouter.Break(rect.width, settings.wordWrapping), rect))
            lo = mid;
        else
            hi = mid;
    }
    // The largest size found to fit, or the untested minimum when no tried size fitted.
    return lo;
}

}  // namespace

void TextGenerator::Generate(std::string_view text, const TextSettings& settings, const Rect& rect, TextLayout& out)
{
    Layouter layouter(text, settings);
    // Set again because the last size tried in the search may be one that did not fit.
    layouter.SetSize(ChooseSize(layouter, settings, rect));
    Pass pass = layouter.Break(rect.width, settings.wordWrapping);
    layouter.Emit(pass, rect, out);
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings)
{
    Layouter layouter(text, settings);
    // There is no rectangle to fit here, so auto-sized text is measured at its maximum size.
    layouter.SetSize(settings.autoSize ? settings.fontSizeMax : settings.fontSize);
    // With wrapping off the width of 0 has no effect, and the result is the widest line between
    // newlines.
    return layouter.Break(0.0f, false).width;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings, float width)
{
    Layouter layouter(text, settings);
    layouter.SetSize(settings.autoSize ? settings.fontSizeMax : settings.fontSize);
    return layouter.Break(width, settings.wordWrapping).height;
}

}  // namespace Engine
