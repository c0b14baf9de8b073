#pragma once

#include "Engine/Core/Rect.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace LayoutTests {

// What a player sees of the loaded scenes, measured on screen in pixels: every shown text and
// every control that takes the pointer. Faults() names what is wrong with their layout.
class LayoutProbe {
public:
    // `safe`: the screen less its insets. Texts shown smaller than `smallestTextPixels` are faults.
    LayoutProbe(Engine::Rect safe, float smallestTextPixels);

    // One line per fault: a control or a text not wholly inside the safe area, two controls on
    // each other, a text that does not fit its rectangle or is too small, and the wheel, the grid
    // and the hint buttons on each other.
    std::vector<std::string> Faults() const;

    // The path of an object from its root ("Canvas/Safe Area/Top Bar/Pause Button").
    static std::string PathOf(const Engine::GameObject& object);

private:
    struct Shape {
        std::string name;
        Engine::Rect rect;
        bool round = false;  // the disc inscribed in the rectangle
        const Engine::GameObject* object = nullptr;
    };

    std::vector<Shape> Controls() const;
    std::vector<Shape> PlayAreas() const;
    bool CoveredByBackdrop(const Shape& control) const;
    void CheckControls(std::vector<std::string>& faults) const;
    void CheckTexts(std::vector<std::string>& faults) const;
    void CheckPlayAreas(std::vector<std::string>& faults) const;

    static bool Overlap(const Shape& a, const Shape& b);

    Engine::Rect safe_;
    float smallestTextPixels_;
};

}  // namespace LayoutTests
