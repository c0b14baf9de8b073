/*
 * Assembles UI objects for screens built in code. Rect and Stretch create rectangles, while the
 * image, label and button helpers add components to a rectangle passed in and return them for
 * further tuning. OverlayCanvas comes before Card, which needs the safe area that it sets up.
 * Rounded, Disc, Art and ArtOr need an instance, which holds the art folder and the cached shape
 * sprites.
 */
#include "Engine/UI/Widgets.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/ShapeSprites.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Texture2D.h"

namespace Engine {

Widgets::Widgets(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

SafeAreaLayout* Widgets::AddSafeAreaCanvas(GameObject* object, int sortingOrder)
{
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return object->AddComponent<SafeAreaLayout>();
}

RectTransform* Widgets::OverlayCanvas(const std::string& name, int sortingOrder)
{
    GameObject* object = GameObject::CreateWith<RectTransform>(name);
    AddSafeAreaCanvas(object, sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    SceneManager::DontDestroyOnLoad(object);
    return static_cast<RectTransform*>(object->transform());
}

RectTransform* Widgets::Card(const std::string& name, RectTransform* overlayCanvas, Vector2 size)
{
    // The canvas must carry a SafeAreaLayout, as one from OverlayCanvas does.
    RectTransform* safeArea = overlayCanvas->gameObject()->GetComponent<SafeAreaLayout>()->Content();
    // Later siblings are drawn on top, so the safe area covers whatever else sits directly on the
    // canvas.
    safeArea->SetAsLastSibling();
    RectTransform* card = Rect(name, safeArea, centre, {}, size);
    card->gameObject()->AddComponent<ShrinkToFit>();
    return card;
}

RectTransform* Widgets::Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             Vector2 pivot)
{
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* Widgets::Stretch(const std::string& name, Transform* parent)
{
    // The zero position and size become zero margins once the anchors span the parent.
    RectTransform* rect = Rect(name, parent, centre, {}, {});
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

RectTransform* Widgets::FindByName(Transform* root, const std::string& name)
{
    // The root itself can match. The cast relies on the named object having a RectTransform.
    if (root->gameObject()->name() == name)
        return static_cast<RectTransform*>(root);
    for (Transform* child : root->children()) {
        // A child's whole subtree is searched before its next sibling, so a deep match in an
        // earlier child wins over a shallow one in a later child.
        if (RectTransform* found = FindByName(child, name))
            return found;
    }
    return nullptr;
}

Image* Widgets::Plain(RectTransform* rect, Color color)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Image* Widgets::Sliced(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color color, float pixelsPerUnitMultiplier)
{
    Image* image = Plain(rect, color);
    image->SetSprite(std::move(sprite));
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(pixelsPerUnitMultiplier);
    return image;
}

Image* Widgets::VerticalGradient(RectTransform* rect, Color color)
{
    Image* image = Plain(rect, color);
    image->SetSprite(ShapeSprites::VerticalGradient());
    // Undoes what Plain gives, so the gradient does not block controls behind it.
    image->SetRaycastTarget(false);
    return image;
}

Image* Widgets::Rounded(RectTransform* rect, Color color, float radius) const
{
    // One sprite serves every radius, since the size of the corners comes from the multiplier
    // below.
    if (!rounded_)
        rounded_ = ShapeSprites::RoundedRect();
    // Scales the sprite's own corners to the wanted radius: half of RoundedRectRadius gives a
    // multiplier of 2, which draws them at half size. The radius must be above zero.
    return Sliced(rect, rounded_, color, ShapeSprites::RoundedRectRadius / radius);
}

Image* Widgets::Disc(RectTransform* rect, Color color) const
{
    // Kept for later discs of this instance, which differ only in rectangle and colour.
    if (!circle_)
        circle_ = ShapeSprites::Circle();
    Image* image = Plain(rect, color);
    image->SetSprite(circle_);
    return image;
}

Image* Widgets::Art(const std::string& file, RectTransform* rect, Color color) const
{
    Image* image = Plain(rect, color);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    // The image goes back tinted but without a sprite, which is what ArtOr tests for.
    if (artFolder_.empty())
        return image;
    // A file that does not load ends the same way as an empty folder: a plain image, not a null
    // result.
    if (auto texture = Texture2D::LoadFromFile((artFolder_ / file).string())) {
        const auto w = static_cast<float>(texture->width());
        const auto h = static_cast<float>(texture->height());
        image->SetSprite(Sprite::Create(texture, {0, 0, w, h}, centre));
    }
    return image;
}

Image* Widgets::ArtOr(const std::string& file, RectTransform* rect, Color fallback) const
{
    // White leaves the art's own colours unchanged. The fallback colour is set only when no sprite
    // was, so it never tints loaded art.
    Image* image = Art(file, rect, Color::White());
    if (!image->sprite())
        image->SetColor(fallback);
    return image;
}

TextLabel* Widgets::Label(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style,
                          TextAnchor alignment)
{
    auto* label = rect->gameObject()->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(true);
    // The pointer passes through the text to what lies beneath, so a caption does not keep clicks
    // from its button.
    label->SetRaycastTarget(false);
    return label;
}

TextLabel* Widgets::Caption(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style,
                            TextAnchor alignment)
{
    // The label goes on a child object, which leaves `rect` free to hold an image and a button of
    // its own.
    return Label(Stretch("Caption", rect), text, size, color, style, alignment);
}

Button* Widgets::MakeButton(RectTransform* rect, Graphic* face)
{
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    return button;
}

Button* Widgets::CaptionedButton(Image* face, const std::string& caption, float size, Color color)
{
    // The button sits on the face's own object, and the caption becomes a child and is drawn over
    // it.
    Button* button = MakeButton(face->rectTransform(), face);
    Caption(face->rectTransform(), caption, size, color);
    return button;
}

HorizontalLayoutGroup* Widgets::CentredRow(RectTransform* rect, float spacing)
{
    auto* layout = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // With size control and forced expansion off in both directions, the layout only positions the
    // children.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

}  // namespace Engine
