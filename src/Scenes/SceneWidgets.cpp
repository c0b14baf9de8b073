/*
 * Builds the pieces of a screen: some methods create named rectangles under a parent, others add
 * an image, label, button or row layout to a rectangle passed in. A caller makes the rectangle
 * first and then dresses it, as StarRow does with Rect, Stretch and Art. The rounded and circle
 * sprites are made once per instance and shared by its images, while art comes from the folder
 * given to the constructor.
 */
#include "Scenes/SceneWidgets.h"

#include "Engine/UI/Texture2D.h"
#include "Engine/UI/UIFactory.h"
#include "MinigameBase/Runtime/UI/ButtonSound.h"
#include "WordConnect/Demo/Scripts/ShapeSprites.h"

namespace Scenes {

using namespace Engine;
using Vyn::MinigameBase::UI::ButtonSound;
using Vyn::WordConnect::Demo::ShapeSprites;

SceneWidgets::SceneWidgets(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

const std::shared_ptr<Sprite>& SceneWidgets::RoundedSprite() const
{
    if (!rounded_)
        rounded_ = ShapeSprites::RoundedRect();
    return rounded_;
}

SafeAreaLayout* SceneWidgets::AddSafeAreaCanvas(GameObject* object, int sortingOrder)
{
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return object->AddComponent<SafeAreaLayout>();
}

RectTransform* SceneWidgets::Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                  Vector2 pivot) const
{
    return Engine::UIFactory::Rect(name, parent, position, size, anchor, pivot);
}

RectTransform* SceneWidgets::Stretch(const std::string& name, Transform* parent) const { return Engine::UIFactory::Stretch(name, parent); }

Image* SceneWidgets::Rounded(RectTransform* rect, Color color, float radius) const
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(RoundedSprite());
    image->SetType(Image::Type::Sliced);
    // Scales the sliced corners to the wanted radius: half of RoundedRectRadius gives a multiplier
    // of 2 and corners half as large. The radius must be above 0.
    image->SetPixelsPerUnitMultiplier(ShapeSprites::RoundedRectRadius / radius);
    image->SetColor(color);
    return image;
}

Image* SceneWidgets::Disc(RectTransform* rect, Color color) const
{
    if (!circle_)
        circle_ = ShapeSprites::Circle();
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(circle_);
    image->SetColor(color);
    return image;
}

Image* SceneWidgets::Art(const std::string& file, RectTransform* rect, Color color) const
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    // Art takes no pointer hits, so an icon lying on a button leaves the press to the button's
    // face.
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    if (artFolder_.empty())
        return image;
    // A file that fails to load leaves the image without a sprite, just as an empty folder does;
    // ArtOr relies on this.
    if (auto texture = Texture2D::LoadFromFile((artFolder_ / file).string())) {
        const auto w = static_cast<float>(texture->width());
        const auto h = static_cast<float>(texture->height());
        image->SetSprite(Sprite::Create(texture, {0, 0, w, h}, centre));
    }
    return image;
}

Image* SceneWidgets::ArtOr(const std::string& file, RectTransform* rect, Color fallback) const
{
    // White leaves the art's own colours untinted.
    Image* image = Art(file, rect, white);
    if (!image->sprite())
        image->SetColor(fallback);
    return image;
}

TextLabel* SceneWidgets::Label(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style) const
{
    return Engine::UIFactory::Label(rect, text, size, color, style);
}

Button* SceneWidgets::MakeButton(RectTransform* rect, Graphic* face, std::optional<GameSound> sound) const
{
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    if (sound)
        rect->gameObject()->AddComponent<ButtonSound>()->SetSound(*sound);
    return button;
}

std::vector<Image*> SceneWidgets::StarRow(RectTransform* row, float starSize, Color empty, Color full) const
{
    std::vector<Image*> stars;
    for (int i = 0; i < 3; ++i) {
        // For a starSize of 42 the slots stand at x -48, 0 and 48, leaving gaps of 6, and the
        // middle one is raised by 6.
        const Vector2 position{static_cast<float>(i - 1) * starSize * 8.0f / 7.0f, i == 1 ? starSize / 7.0f : 0.0f};
        RectTransform* slot = Rect("Star Slot " + std::to_string(i + 1), row, centre, position, {starSize, starSize});
        Art("Star.svg", slot, empty);
        // The full star is a child of the empty one, so it draws over it and can be hidden on its
        // own.
        stars.push_back(Art("Star.svg", Stretch("Star", slot), full));
    }
    return stars;
}

RectTransform* SceneWidgets::FindByName(Transform* root, const std::string& name)
{
    // The root must not be null, and the cast is unchecked, so the name must belong to an object
    // with a RectTransform.
    if (root->gameObject()->name() == name)
        return static_cast<RectTransform*>(root);
    for (Transform* child : root->children()) {
        if (RectTransform* found = FindByName(child, name))
            return found;
    }
    return nullptr;
}

HorizontalLayoutGroup* SceneWidgets::CentredRow(RectTransform* rect, float spacing) const
{
    auto* layout = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    // Spare width is not shared out among the children, which keeps them packed together at the
    // centre.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

}  // namespace Scenes
