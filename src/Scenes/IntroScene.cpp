#include "Scenes/IntroScene.h"

#include "Engine/Core/GameObject.h"
#include "Intro/GlitchLogoAnimator.h"
#include "Intro/GlitchTextAnimator.h"
#include "Intro/IntroLoader.h"
#include "Intro/TextGlitch.h"
#include "Platform/FileSystem.h"
#include "Scenes/SceneWidgets.h"

using namespace Engine;

namespace Scenes {
namespace {

constexpr Vector2 centre = SceneWidgets::centre;
constexpr Color backdropColor{0.07f, 0.03f, 0.18f, 1.0f};
constexpr Color lavender{0.80f, 0.74f, 1.0f, 0.85f};

// The intro's texts never wrap: the wide letter spacing would break a line otherwise.
TextLabel* Line(const SceneWidgets& ui, RectTransform* rect, const std::string& text, float size, Color color,
                FontStyle style)
{
    TextLabel* label = ui.Label(rect, text, size, color, style);
    label->SetEnableWordWrapping(false);
    return label;
}

GameObject* BuildCanvas()
{
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    SceneWidgets::AddScaledCanvas(canvas);
    return canvas;
}

void BuildBackdrop(const SceneWidgets& ui, Transform* canvas)
{
    Image* backdrop = ui.ArtOr("IntroBackground.svg", ui.Stretch("Backdrop", canvas), backdropColor);
    backdrop->SetPreserveAspect(false);
}

// The badge, its glitch set wider than the defaults so that it reads on a 400-unit logo. The
// animator sits on the group, so the breathing scale takes the ghosts along.
void BuildLogo(const SceneWidgets& ui, Transform* canvas)
{
    RectTransform* group = ui.Rect("Logo Group", canvas, centre, {0, 200}, {420, 420});
    RectTransform* rect = ui.Rect("Logo", group, centre, {}, {400, 400});
    GlitchLogoAnimator glitch;
    glitch.mainImage = ui.ArtOr("Logo.svg", rect, Color::White());
    glitch.horizontalSplit = 5.0f;
    glitch.burstStrength = 9.0f;
    glitch.mainJitter = 1.2f;
    glitch.verticalJitter = 0.8f;
    glitch.animateScale = true;
    group->gameObject()->AddComponent<GlitchLogoAnimator>(glitch);
}

void BuildTitle(const SceneWidgets& ui, Transform* canvas)
{
    RectTransform* group = ui.Rect("Title Group", canvas, centre, {0, -110}, {680, 220});
    TextLabel* title =
        Line(ui, ui.Rect("Title", group, centre, {0, 24}, {680, 140}), "NỐI CHỮ", 118, Color::White(), FontStyle::Bold);
    title->SetCharacterSpacing(4.0f);
    GlitchTextAnimator glitch;
    glitch.horizontalSplit = 4.0f;
    glitch.burstStrength = 7.0f;
    glitch.mainJitter = 0.8f;
    glitch.cycleDuration = 1.6f;
    title->gameObject()->AddComponent<GlitchTextAnimator>(glitch);

    TextLabel* subtitle =
        Line(ui, ui.Rect("Subtitle", group, centre, {0, -72}, {680, 44}), "WORD CONNECT", 30, lavender, FontStyle::Bold);
    subtitle->SetCharacterSpacing(42.0f);
}

void BuildLoadingLine(const SceneWidgets& ui, Transform* canvas)
{
    RectTransform* rule = ui.Rect("Loading Rule", canvas, centre, {0, -446}, {260, 2});
    rule->gameObject()->AddComponent<Image>()->SetColor(lavender.WithAlpha(0.35f));

    RectTransform* rect = ui.Rect("Loading Line", canvas, centre, {0, -490}, {560, 48});
    TextLabel* line = Line(ui, rect, "ĐANG TẢI...", 28, Color::White(), FontStyle::Bold);
    line->SetCharacterSpacing(24.0f);
    auto* glitch = rect->gameObject()->AddComponent<TextGlitch>();
    glitch->strength = 2.5f;

    Line(ui, ui.Rect("Hint", canvas, centre, {0, -560}, {600, 36}), "Vuốt qua các chữ cái để nối thành từ", 24,
         lavender.WithAlpha(0.6f), FontStyle::Normal);
}

}  // namespace

void IntroScene::Build(Engine::Scene& scene)
{
    BuildWith(scene, Options{Platform::FileSystem::AssetsPath() / "Art"});
}

void IntroScene::BuildWith(Engine::Scene& /*scene*/, const Options& options)
{
    const SceneWidgets ui(options.artFolder);
    Transform* canvas = BuildCanvas()->transform();
    BuildBackdrop(ui, canvas);
    BuildLogo(ui, canvas);
    BuildTitle(ui, canvas);
    BuildLoadingLine(ui, canvas);
    GameObject::Create("Intro Loader")->AddComponent<IntroLoader>()->sceneName = options.targetScene;
}

}  // namespace Scenes
