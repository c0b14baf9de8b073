#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/FontMetrics.h"
#include "Engine/UI/TextAnchor.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Button;
class GameObject;
class Graphic;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class SafeAreaLayout;
class Sprite;
class TextLabel;
class Transform;

// The pieces screens built in code are made of, as an editor would place them: canvases,
// rectangles, plain, rounded and round images, art, labels, buttons and rows. Art is read from the
// art folder; without one (headless runs) a plain shape takes its place.
class Widgets {
public:
    explicit Widgets(std::filesystem::path artFolder = {});

    static constexpr Vector2 centre{0.5f, 0.5f};

    // A canvas on `object` laid out for the screen's shape: its content goes under the layout's
    // Content() (the safe area), arranged by the rules the screen adds.
    static SafeAreaLayout* AddSafeAreaCanvas(GameObject* object, int sortingOrder = 0);
    // Such a canvas above the game that takes the pointer and survives scene changes.
    static RectTransform* OverlayCanvas(const std::string& name, int sortingOrder);
    // A rectangle of `size`, centred in the safe area of an overlay canvas, that shrinks on screens
    // too small for it.
    static RectTransform* Card(const std::string& name, RectTransform* overlayCanvas, Vector2 size);

    // Anchored at `anchor` of the parent, placed by its `pivot`.
    static RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                               Vector2 pivot = centre);
    // Fills its parent.
    static RectTransform* Stretch(const std::string& name, Transform* parent);
    // The first object named `name` at or below `root`, depth first; null when there is none.
    static RectTransform* FindByName(Transform* root, const std::string& name);

    // A plain rectangle of the colour; it takes the pointer, so nothing below it can be used.
    static Image* Plain(RectTransform* rect, Color color);
    // The sprite nine-sliced, its corners scaled by 1 / `pixelsPerUnitMultiplier`.
    static Image* Sliced(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color color,
                         float pixelsPerUnitMultiplier = 1.0f);
    // The colour at the bottom fading to clear at the top; never a raycast target.
    static Image* VerticalGradient(RectTransform* rect, Color color);
    Image* Rounded(RectTransform* rect, Color color, float radius) const;
    Image* Disc(RectTransform* rect, Color color) const;
    // The art file as the image's sprite, tinted; without it a plain shape of the colour.
    Image* Art(const std::string& file, RectTransform* rect, Color color) const;
    // The art file as drawn; without it a plain shape of `fallback`.
    Image* ArtOr(const std::string& file, RectTransform* rect, Color fallback) const;

    // Wrapping, never a raycast target.
    static TextLabel* Label(RectTransform* rect, const std::string& text, float size, Color color,
                            FontStyle style = FontStyle::Bold, TextAnchor alignment = TextAnchor::MiddleCenter);
    // A label named "Caption" over the whole of `rect`.
    static TextLabel* Caption(RectTransform* rect, const std::string& text, float size, Color color,
                              FontStyle style = FontStyle::Bold, TextAnchor alignment = TextAnchor::MiddleCenter);
    static Button* MakeButton(RectTransform* rect, Graphic* face);
    // A button on the face's rectangle with a caption across it.
    static Button* CaptionedButton(Image* face, const std::string& caption, float size, Color color);
    // Children at their own sizes, side by side and centred, so that hiding one keeps the rest centred.
    static HorizontalLayoutGroup* CentredRow(RectTransform* rect, float spacing);

private:
    std::filesystem::path artFolder_;
    // Made on first use: not every screen draws both.
    mutable std::shared_ptr<Sprite> rounded_;
    mutable std::shared_ptr<Sprite> circle_;
};

}  // namespace Engine
