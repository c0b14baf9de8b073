#pragma once

#include "Engine/UI/TextLabel.h"
#include "Intro/GlitchAnimator.h"

#include <string>

// The glitch on a text label (a title). All three layers show the same text and share the
// element's base position.
class GlitchTextAnimator : public GlitchAnimator<Engine::TextLabel> {
public:
    ENGINE_COMPONENT(GlitchTextAnimator)

    // The element; when unset, the text label on this object. It is expected to have a parent.
    Engine::Ref<Engine::TextLabel> mainText;
    // Shown when the layers do not follow the element's own text.
    std::string displayText = "GLITCH";
    // The ghosts copy the element's current text every frame.
    bool syncTextFromMain = true;

    Engine::TextLabel* redText() const { return redGhost(); }
    Engine::TextLabel* cyanText() const { return cyanGhost(); }

    void SetText(const std::string& newText);

    // Makes `target` lay out its text like `source`: the text settings and the rectangle size.
    static void CopyTextStyle(const Engine::TextLabel& source, Engine::TextLabel& target);

protected:
    Engine::Ref<Engine::TextLabel>& mainElement() override { return mainText; }
    void CopyStyle(const Engine::TextLabel& source, Engine::TextLabel& target) const override
    {
        CopyTextStyle(source, target);
    }
    bool ghostsShareMainBase() const override { return true; }
    void ApplyContent() override;

private:
    void ApplyTextToAll(const std::string& value);
};
