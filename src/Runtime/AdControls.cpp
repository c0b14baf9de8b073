#include "Runtime/AdControls.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Texture2D.h"
#include "Engine/UI/UIFactory.h"
#include "Runtime/PrivacyOptionsButton.h"
#include "Runtime/RewardedHintButton.h"

#include <string>

namespace Korvel::WordConnect {

using namespace Engine;

namespace {

constexpr Vector2 lowerLeft{0, 0};
constexpr Vector2 lowerRight{1, 0};
constexpr Vector2 centre{0.5f, 0.5f};

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Vector2 pivot = centre)
{
    return Engine::UIFactory::Rect(name, parent, position, size, anchor, pivot);
}

RectTransform* Stretch(const std::string& name, Transform* parent)
{
    return Engine::UIFactory::Stretch(name, parent);
}

TextLabel* Label(RectTransform* rect, float size, Color color, TextAnchor alignment)
{
    auto* label = rect->gameObject()->AddComponent<TextLabel>();
    label->SetFontSize(size);
    label->SetFontStyle(FontStyle::Bold);
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(true);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

Image* Face(RectTransform* rect, const AdControls::Style& style)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(style.face);
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(style.pixelsPerUnitMultiplier);
    return image;
}

Image* Icon(Transform* parent, const AdControls::Style& style)
{
    auto* image = Rect("Icon", parent, centre, {}, {60, 60})->gameObject()->AddComponent<Image>();
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    if (!style.artFolder.empty()) {
        if (auto texture = Texture2D::LoadFromFile((style.artFolder / "HintLetter.svg").string())) {
            const auto w = static_cast<float>(texture->width());
            const auto h = static_cast<float>(texture->height());
            image->SetSprite(Sprite::Create(texture, {0, 0, w, h}, centre));
        }
    }
    if (!image->sprite())
        image->SetColor(Color::Clear());
    return image;
}

}  // namespace

AdControls AdControls::Build(Transform* panel, Vector2 hintPosition, const Style& style)
{
    AdControls controls;

    auto* hintObject = Stretch("Rewarded Hint", panel)->gameObject();
    controls.rewardedHint = hintObject->AddComponent<RewardedHintButton>();
    GameObject* hintContent = Stretch("Content", hintObject->transform())->gameObject();
    hintContent->SetActive(false);
    auto* group = hintContent->AddComponent<CanvasGroup>();
    RectTransform* buttonRect = Rect("Rewarded Hint Button", hintContent->transform(), centre, hintPosition, {104, 104});
    controls.rewardedHintFace = Face(buttonRect, style);
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(controls.rewardedHintFace);
    controls.rewardedHintIcon = Icon(buttonRect, style);
    RectTransform* badge = Rect("Reward", buttonRect, {1, 1}, {-6, -6}, {44, 44});
    controls.rewardedHintBadge = Face(badge, style);
    controls.rewardedHintBadge->SetRaycastTarget(false);
    Label(Stretch("Value", badge), 20, style.ink, TextAnchor::MiddleCenter)->SetText("+1");
    TextLabel* status = Label(Rect("Status", hintContent->transform(), lowerRight, {-14, 8}, {420, 60}, lowerRight), 20,
                              Color::White(), TextAnchor::LowerRight);
    controls.rewardedHint->SetParts(hintContent, button);
    controls.rewardedHint->SetStatusParts(status, group);

    auto* privacyObject = Stretch("Privacy Options", panel)->gameObject();
    controls.privacyOptions = privacyObject->AddComponent<PrivacyOptionsButton>();
    GameObject* privacyContent = Stretch("Content", privacyObject->transform())->gameObject();
    privacyContent->SetActive(false);
    RectTransform* link = Rect("Privacy Options Button", privacyContent->transform(), lowerLeft, {14, 8}, {260, 48},
                               lowerLeft);
    auto* hitArea = link->gameObject()->AddComponent<Image>();
    hitArea->SetColor(Color::Clear());
    auto* linkButton = link->gameObject()->AddComponent<Button>();
    linkButton->SetTargetGraphic(hitArea);
    Label(Stretch("Caption", link), 20, Color::White(), TextAnchor::LowerLeft)
        ->SetText("Tùy chọn quyền riêng tư");
    controls.privacyOptions->SetParts(privacyContent, linkButton);
    return controls;
}

}  // namespace Korvel::WordConnect
