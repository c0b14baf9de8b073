/*
 * Keeps a label and its ghosts on one string and copies text layout between labels. The string
 * comes from the element or from displayText, and both ways end in ApplyTextToAll.
 */
#include "Intro/GlitchTextAnimator.h"

#include "Engine/UI/RectTransform.h"

void GlitchTextAnimator::SetText(const std::string& newText)
{
    // The element's label is written as well, so a later ApplyContent that follows the element
    // reads this text back and not the previous one.
    displayText = newText;
    ApplyTextToAll(displayText);
}

void GlitchTextAnimator::CopyTextStyle(const Engine::TextLabel& source, Engine::TextLabel& target)
{
    target.SetFont(source.font());
    target.SetFontStyle(source.fontStyle());
    target.SetFontSize(source.fontSize());
    target.SetFontSizeMin(source.fontSizeMin());
    target.SetFontSizeMax(source.fontSizeMax());
    target.SetEnableAutoSizing(source.enableAutoSizing());
    target.SetAlignment(source.alignment());
    target.SetEnableWordWrapping(source.enableWordWrapping());
    target.SetOverflowMode(source.overflowMode());
    target.SetCharacterSpacing(source.characterSpacing());
    target.SetWordSpacing(source.wordSpacing());
    target.SetLineSpacing(source.lineSpacing());
    target.SetParagraphSpacing(source.paragraphSpacing());
    target.SetIsRightToLeftText(source.isRightToLeftText());
    target.SetRichText(source.richText());
    target.SetMargin(source.margin());
    // Of the rectangle just the size is taken; anchors, pivot, position and scale of the target
    // stay as they are.
    target.rectTransform()->SetSizeDelta(source.rectTransform()->sizeDelta());
}

void GlitchTextAnimator::ApplyContent()
{
    if (const Engine::TextLabel* main = mainText.get())
        ApplyTextToAll(syncTextFromMain ? main->text() : displayText);
}

void GlitchTextAnimator::ApplyTextToAll(const std::string& value)
{
    for (Engine::TextLabel* layer : {mainText.get(), redText(), cyanText()}) {
        // A layer that is not set, such as a ghost not yet created, is passed over.
        if (layer)
            layer->SetText(value);
    }
}
