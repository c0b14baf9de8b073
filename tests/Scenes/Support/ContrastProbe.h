#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/DrawList.h"

#include <string>
#include <vector>

namespace LayoutTests {

// The contrast of what the loaded scenes draw now, worked out from the frame's draw list the way
// the renderer paints it (meshes tinted and textured, blended in order over black): every text a
// player reads against what is drawn behind it, every usable control's face against what lies
// under it. WCAG relative luminance and contrast ratio.
class ContrastProbe {
public:
    static constexpr float textContrast = 4.5f;
    static constexpr float shapeContrast = 3.0f;

    ContrastProbe();

    // One line per text under 4.5 : 1 and per control face under 3 : 1.
    std::vector<std::string> Faults() const;

    static float Luminance(Engine::Color color);
    static float Ratio(Engine::Color a, Engine::Color b);

private:
    // The opaque colour at a screen point after the first `commands` commands.
    Engine::Color Composite(size_t commands, Engine::Vector2 point) const;
    bool Covers(const Engine::DrawCommand& command, Engine::Vector2 point, Engine::Color& colour) const;
    // A later text with the same words over this one: this one is its shadow or glitch ghost.
    bool IsShadowed(size_t command) const;
    // Under a later layer that hides or dims all of `area` (a screen or a modal's backdrop on top).
    bool IsCovered(size_t command, const Engine::Rect& area) const;
    void CheckText(size_t command, std::vector<std::string>& faults) const;
    void CheckControls(std::vector<std::string>& faults) const;

    Engine::DrawList list_;
};

}  // namespace LayoutTests
