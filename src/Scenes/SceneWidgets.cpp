#include "Scenes/SceneWidgets.h"

#include "Engine/Core/GameObject.h"
#include "WordConnect/Demo/Scripts/ShapeSprites.h"

namespace Scenes {

using namespace Engine;
using Vyn::WordConnect::Demo::ShapeSprites;

SceneWidgets::SceneWidgets(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)), rounded_(ShapeSprites::RoundedRect()) {}

RectTransform* SceneWidgets::Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) const
{
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* SceneWidgets::Stretch(const std::string& name, Transform* parent) const
{
    RectTransform* rect = Rect(name, parent, centre, {}, {});
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

Image* SceneWidgets::Rounded(RectTransform* rect, Color color, float radius) const
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(rounded_);
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(ShapeSprites::RoundedRectRadius / radius);
    image->SetColor(color);
    return image;
}

Image* SceneWidgets::Art(const std::string& file, RectTransform* rect, Color color) const
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    if (artFolder_.empty())
        return image;
    if (auto texture = Texture2D::LoadFromFile((artFolder_ / file).string())) {
        const auto w = static_cast<float>(texture->width());
        const auto h = static_cast<float>(texture->height());
        image->SetSprite(Sprite::Create(texture, {0, 0, w, h}, centre));
    }
    return image;
}

TextLabel* SceneWidgets::Label(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style) const
{
    auto* label = rect->gameObject()->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

Button* SceneWidgets::MakeButton(RectTransform* rect, Graphic* face) const
{
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    return button;
}

}  // namespace Scenes
