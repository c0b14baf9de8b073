#include "Scenes/IntroScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Texture2D.h"
#include "Intro/GlitchLogoAnimator.h"
#include "Intro/GlitchTextAnimator.h"
#include "Intro/IntroLoader.h"
#include "Intro/TextGlitch.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"

using namespace Engine;

namespace Scenes {
namespace {

constexpr Vector2 referenceSize{720.0f, 1280.0f};
constexpr Vector2 centre{0.5f, 0.5f};
constexpr Color backdropColor{0.07f, 0.03f, 0.18f, 1.0f};
constexpr Color lavender{0.80f, 0.74f, 1.0f, 0.85f};

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size)
{
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchors(centre, centre);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// An image of an SVG file of the art folder; a plain quad of `fallback` when there is no art.
Image* Art(RectTransform* rect, const std::filesystem::path& artFolder, const std::string& file, Color fallback)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    if (!artFolder.empty()) {
        if (auto texture = Texture2D::LoadFromFile((artFolder / file).string())) {
            const auto w = static_cast<float>(texture->width());
            const auto h = static_cast<float>(texture->height());
            image->SetSprite(Sprite::Create(texture, {0, 0, w, h}, centre));
            return image;
        }
    }
    image->SetColor(fallback);
    return image;
}

TextLabel* Label(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style)
{
    auto* label = rect->gameObject()->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetEnableWordWrapping(false);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

GameObject* BuildCanvas()
{
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceSize);
    scaler->SetMatchWidthOrHeight(0.5f);
    return canvas;
}

void BuildBackdrop(Transform* canvas, const std::filesystem::path& artFolder)
{
    RectTransform* rect = Rect("Backdrop", canvas, {}, {});
    rect->SetAnchors({0, 0}, {1, 1});
    Image* backdrop = Art(rect, artFolder, "IntroBackground.svg", backdropColor);
    backdrop->SetPreserveAspect(false);
}

// The badge, its glitch set wider than the defaults so that it reads on a 400-unit logo. The
// animator sits on the group, so the breathing scale takes the ghosts along.
void BuildLogo(Transform* canvas, const std::filesystem::path& artFolder)
{
    RectTransform* group = Rect("Logo Group", canvas, {0, 200}, {420, 420});
    RectTransform* rect = Rect("Logo", group, {}, {400, 400});
    GlitchLogoAnimator glitch;
    glitch.mainImage = Art(rect, artFolder, "Logo.svg", Color::White());
    glitch.horizontalSplit = 5.0f;
    glitch.burstStrength = 9.0f;
    glitch.mainJitter = 1.2f;
    glitch.verticalJitter = 0.8f;
    glitch.animateScale = true;
    group->gameObject()->AddComponent<GlitchLogoAnimator>(glitch);
}

void BuildTitle(Transform* canvas)
{
    RectTransform* group = Rect("Title Group", canvas, {0, -110}, {680, 220});
    TextLabel* title = Label(Rect("Title", group, {0, 24}, {680, 140}), "NỐI CHỮ", 118, Color::White(), FontStyle::Bold);
    title->SetCharacterSpacing(4.0f);
    GlitchTextAnimator glitch;
    glitch.horizontalSplit = 4.0f;
    glitch.burstStrength = 7.0f;
    glitch.mainJitter = 0.8f;
    glitch.cycleDuration = 1.6f;
    title->gameObject()->AddComponent<GlitchTextAnimator>(glitch);

    TextLabel* subtitle = Label(Rect("Subtitle", group, {0, -72}, {680, 44}), "WORD CONNECT", 30, lavender, FontStyle::Bold);
    subtitle->SetCharacterSpacing(42.0f);
}

void BuildLoadingLine(Transform* canvas)
{
    RectTransform* rule = Rect("Loading Rule", canvas, {0, -446}, {260, 2});
    rule->gameObject()->AddComponent<Image>()->SetColor(lavender.WithAlpha(0.35f));

    RectTransform* rect = Rect("Loading Line", canvas, {0, -490}, {560, 48});
    TextLabel* line = Label(rect, "ĐANG TẢI...", 28, Color::White(), FontStyle::Bold);
    line->SetCharacterSpacing(24.0f);
    auto* glitch = rect->gameObject()->AddComponent<TextGlitch>();
    glitch->strength = 2.5f;

    Label(Rect("Hint", canvas, {0, -560}, {600, 36}), "Vuốt qua các chữ cái để nối thành từ", 24,
          lavender.WithAlpha(0.6f), FontStyle::Normal);
}

}  // namespace

void IntroScene::Build(Engine::Scene& scene)
{
    BuildWith(scene, Options{Vyn::WordConnect::AssetsFolder::Find() / "Art"});
}

void IntroScene::BuildWith(Engine::Scene& /*scene*/, const Options& options)
{
    GameObject* canvas = BuildCanvas();
    BuildBackdrop(canvas->transform(), options.artFolder);
    BuildLogo(canvas->transform(), options.artFolder);
    BuildTitle(canvas->transform());
    BuildLoadingLine(canvas->transform());
    GameObject::Create("Intro Loader")->AddComponent<IntroLoader>()->sceneName = options.targetScene;
}

}  // namespace Scenes
