/*
 * Sizes the ring and its buttons, and finds the letter limit by trying one letter more until a
 * button would be too small or overlap its neighbour.
 */
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vyn::WordConnect {
namespace {

bool FitsOnTheRing(float ringRadius, int letterCount)
{
    const float size = LetterWheelLayout::ButtonSize(ringRadius, letterCount);
    // The chord between two neighbouring button centres.
    const float neighbourDistance = 2.0f * ringRadius * std::sin(std::numbers::pi_v<float> / static_cast<float>(letterCount));
    return size >= LetterWheelLayout::MinimumButtonSize && size <= neighbourDistance;
}

}  // namespace

float LetterWheelLayout::RingRadius(float areaWidth, float areaHeight) { return 0.25f * std::min(areaWidth, areaHeight); }

float LetterWheelLayout::ButtonSize(float ringRadius, int letterCount)
{
    return ringRadius - 10.0f * static_cast<float>(letterCount - 3);
}

int LetterWheelLayout::MaxLetters()
{
    const float radius = RingRadius(ReferenceAreaSize, ReferenceAreaSize);
    int letters = 2;
    // At radius 150, ten letters give size 80 against a distance of about 92.7 and fit; eleven
    // give 70, below the minimum, so the result is 10.
    while (FitsOnTheRing(radius, letters + 1))
        ++letters;
    return letters;
}

}  // namespace Vyn::WordConnect
