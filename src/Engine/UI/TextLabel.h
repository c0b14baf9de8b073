#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/TextGenerator.h"

#include <memory>
#include <string>

namespace Engine {

// Space kept free inside the rectangle around the text.
struct TextMargins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const TextMargins&) const = default;
};

// A text label (UTF-8), laid out in its rectangle with the font's metrics: alignment, word
// wrapping, overflow handling, rich-text tags, spacing and optional auto-sizing between bounds.
// (Named TextLabel because Engine::Text is the engine's text-encoding helper.)
class TextLabel : public Graphic, public ILayoutElement {
public:
    ENGINE_COMPONENT(TextLabel)

    TextLabel();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size) { settings_.fontSize = size; }
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style) { settings_.fontStyle = style; }
    bool enableAutoSizing() const { return settings_.autoSize; }
    void SetEnableAutoSizing(bool enable) { settings_.autoSize = enable; }
    float fontSizeMin() const { return settings_.fontSizeMin; }
    void SetFontSizeMin(float size) { settings_.fontSizeMin = size; }
    float fontSizeMax() const { return settings_.fontSizeMax; }
    void SetFontSizeMax(float size) { settings_.fontSizeMax = size; }
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment) { settings_.alignment = alignment; }
    bool enableWordWrapping() const { return settings_.wordWrapping; }
    void SetEnableWordWrapping(bool wrap) { settings_.wordWrapping = wrap; }
    TextOverflow overflowMode() const { return settings_.overflow; }
    void SetOverflowMode(TextOverflow mode) { settings_.overflow = mode; }
    float characterSpacing() const { return settings_.characterSpacing; }
    void SetCharacterSpacing(float spacing) { settings_.characterSpacing = spacing; }
    float wordSpacing() const { return settings_.wordSpacing; }
    void SetWordSpacing(float spacing) { settings_.wordSpacing = spacing; }
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; }
    float paragraphSpacing() const { return settings_.paragraphSpacing; }
    void SetParagraphSpacing(float spacing) { settings_.paragraphSpacing = spacing; }
    bool isRightToLeftText() const { return settings_.rightToLeft; }
    void SetIsRightToLeftText(bool rightToLeft) { settings_.rightToLeft = rightToLeft; }
    bool richText() const { return settings_.richText; }
    void SetRichText(bool rich) { settings_.richText = rich; }
    TextMargins margin() const { return margin_; }
    void SetMargin(TextMargins margin) { margin_ = margin; }

    // The text area: the rectangle less the margins.
    Rect TextArea(const Rect& rect) const;
    // The layout for the current rectangle (recomputed only when something changed).
    const TextLayout& layout() const;
    // The size auto-sizing chose (the font size otherwise), as of the last layout.
    float shownFontSize() const { return layout().fontSize; }

    void Draw(DrawList& list, const GraphicPlacement& placement) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    TextSettings CurrentSettings() const;
    const TextLayout& LayoutFor(const Rect& rect) const;

    std::string text_;
    std::shared_ptr<const Font> font_;
    TextSettings settings_;
    TextMargins margin_;

    // Preferred sizes, asked for several times per layout pass: kept with what they were made from.
    struct SizeCache {
        std::string text;
        TextSettings settings;
        float width = 0.0f;  // the height's wrapping width
        float value = 0.0f;
        bool valid = false;

        bool Holds(const std::string& t, const TextSettings& s, float w) const
        {
            return valid && width == w && text == t && settings == s;
        }
    };
    float Cached(SizeCache& cache, float width, float (*measure)(std::string_view, const TextSettings&, float)) const;
    mutable SizeCache preferredWidth_;
    mutable SizeCache preferredHeight_;

    // Layout cache: what the last layout was made from.
    mutable TextLayout layout_;
    mutable std::string layoutText_;
    mutable TextSettings layoutSettings_;
    mutable Rect layoutArea_;
    mutable bool layoutValid_ = false;
};

}  // namespace Engine
