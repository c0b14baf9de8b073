#pragma once

namespace Vyn::WordConnect {

// Where the letter wheel puts its buttons: on a ring whose radius is a quarter of the wheel area's
// shorter side, every button 10 units smaller for each letter beyond three. The game screen and the
// level validator share it, so that no level holds more letters than the wheel can lay out.
class LetterWheelLayout {
public:
    // The side of the square wheel area the game screen lays out, in reference units.
    static constexpr float ReferenceAreaSize = 600.0f;
    // The smallest button that still shows its letter whole and takes a fingertip (about 7 mm on a
    // phone 65 mm wide).
    static constexpr float MinimumButtonSize = 80.0f;

    static float RingRadius(float areaWidth, float areaHeight);
    static float ButtonSize(float ringRadius, int letterCount);
    // The most letters the reference wheel lays out with buttons of at least the minimum size that
    // do not overlap their neighbours.
    static int MaxLetters();
};

}  // namespace Vyn::WordConnect
