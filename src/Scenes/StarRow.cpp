/*
 * Lays out a row of three two-layer stars and returns only the upper layers, which the caller
 * shows or hides.
 */
#include "Scenes/StarRow.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Widgets.h"

#include <string>

namespace Scenes {

using namespace Engine;

std::vector<Image*> StarRow::Build(const Widgets& ui, RectTransform* row, float starSize, Color empty, Color full)
{
    std::vector<Image*> stars;
    for (int i = 0; i < 3; ++i) {
        // With a star size of 70 the centres lie at -80, 0 and 80, leaving gaps of 10, and the
        // middle star rises by 10.
        const Vector2 position{static_cast<float>(i - 1) * starSize * 8.0f / 7.0f, i == 1 ? starSize / 7.0f : 0.0f};
        RectTransform* slot = Widgets::Rect("Star Slot " + std::to_string(i + 1), row, Widgets::centre, position, {starSize, starSize});
        ui.Art("Star.svg", slot, empty);
        stars.push_back(ui.Art("Star.svg", Widgets::Stretch("Star", slot), full));
    }
    return stars;
}

}  // namespace Scenes
