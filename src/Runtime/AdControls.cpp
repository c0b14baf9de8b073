/*
 * Builds two object trees under one panel, one for the rewarded hint and one for the privacy link.
 * Each has a stretched holder carrying the component and, below it, a content object with the
 * visible parts. SetParts then ties component, content and button together, and the returned
 * struct hands out plain pointers to the components and the images to be coloured.
 */
#include "Runtime/AdControls.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "Runtime/PrivacyOptionsButton.h"
#include "Runtime/RewardedHintButton.h"

namespace Korvel::WordConnect {

using namespace Engine;

namespace {

constexpr Vector2 lowerLeft{0, 0};
constexpr Vector2 lowerRight{1, 0};
constexpr Vector2 centre = Widgets::centre;
constexpr Color white = Color::White();
constexpr float faceRadius = 28.0f;

}  // namespace

AdControls AdControls::Build(const Widgets& ui, Transform* panel, Vector2 hintPosition, Color ink)
{
    AdControls controls;

    auto* hintObject = Widgets::Stretch("Rewarded Hint", panel)->gameObject();
    controls.rewardedHint = hintObject->AddComponent<RewardedHintButton>();
    GameObject* hintContent = Widgets::Stretch("Content", hintObject->transform())->gameObject();
    // The content is switched off, not the holder: the component on the holder has to keep
    // updating to switch its content on later.
    hintContent->SetActive(false);
    // The group sits on the content, above both the button and the status line, so it covers the
    // two together.
    auto* group = hintContent->AddComponent<CanvasGroup>();
    RectTransform* buttonRect = Widgets::Rect("Rewarded Hint Button", hintContent->transform(), centre, hintPosition, {104, 104});
    controls.rewardedHintFace = ui.Rounded(buttonRect, white, faceRadius);
    Button* button = Widgets::MakeButton(buttonRect, controls.rewardedHintFace);
    controls.rewardedHintIcon = ui.ArtOr("HintLetter.svg", Widgets::Rect("Icon", buttonRect, centre, {}, {60, 60}), Color::Clear());
    // Anchored to the button's upper right corner and shifted 6 units inwards on both axes.
    RectTransform* badge = Widgets::Rect("Reward", buttonRect, {1, 1}, {-6, -6}, {44, 44});
    controls.rewardedHintBadge = ui.Rounded(badge, white, faceRadius);
    // Keeps the badge out of pointer hits, so a press on the corner it covers goes to the button's
    // face.
    controls.rewardedHintBadge->SetRaycastTarget(false);
    Widgets::Label(Widgets::Stretch("Value", badge), "+1", 20, ink);
    TextLabel* status = Widgets::Label(Widgets::Rect("Status", hintContent->transform(), lowerRight, {-14, 8}, {420, 60}, lowerRight),
                                       "", 20, white, FontStyle::Bold, TextAnchor::LowerRight);
    controls.rewardedHint->SetParts(hintContent, button);
    controls.rewardedHint->SetStatusParts(status, group);

    auto* privacyObject = Widgets::Stretch("Privacy Options", panel)->gameObject();
    controls.privacyOptions = privacyObject->AddComponent<PrivacyOptionsButton>();
    GameObject* privacyContent = Widgets::Stretch("Content", privacyObject->transform())->gameObject();
    privacyContent->SetActive(false);
    RectTransform* link = Widgets::Rect("Privacy Options Button", privacyContent->transform(), lowerLeft, {14, 8}, {260, 48},
                                        lowerLeft);
    // A clear image serves as the button's face; what the player sees is the caption below.
    Button* linkButton = Widgets::MakeButton(link, Widgets::Plain(link, Color::Clear()));
    Widgets::Caption(link, "Tùy chọn quyền riêng tư", 20, white, FontStyle::Bold, TextAnchor::LowerLeft);
    controls.privacyOptions->SetParts(privacyContent, linkButton);
    return controls;
}

}  // namespace Korvel::WordConnect
