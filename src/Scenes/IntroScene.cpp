#include "Scenes/IntroScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "Intro/GlitchLogoAnimator.h"
#include "Intro/GlitchTextAnimator.h"
#include "Intro/IntroLoader.h"
#include "Intro/TextGlitch.h"
#include "Platform/FileSystem.h"

using namespace Engine;

namespace Scenes {
namespace {

constexpr Vector2 centre = Widgets::centre;
constexpr Color backdropColor{0.07f, 0.03f, 0.18f, 1.0f};
constexpr Color lavender{0.80f, 0.74f, 1.0f, 0.85f};

// The intro's texts never wrap: the wide letter spacing would break a line otherwise.
TextLabel* Line(const Widgets& ui, RectTransform* rect, const std::string& text, float size, Color color,
                FontStyle style)
{
    TextLabel* label = ui.Label(rect, text, size, color, style);
    label->SetEnableWordWrapping(false);
    return label;
}

// Where the arrangement puts the logo and the column of texts.
constexpr Vector2 portraitLogo{0, 200};
constexpr Vector2 portraitTexts{0, -110};
constexpr Vector2 landscapeLogo{-320, 0};
constexpr Vector2 landscapeTexts{250, 179};

// The slots the arrangement moves; the animated objects sit still inside them, so that their
// own offsets (glitch jitter, breathing) stay around the slot.
struct Slots {
    Ref<RectTransform> logo;
    Ref<RectTransform> texts;
};

// Portrait: the logo above the texts. Landscape: the logo on the left, the texts on the right.
void Arrange(const Slots& slots, const SafeAreaLayout::Frame& frame)
{
    if (!slots.logo || !slots.texts)
        return;
    slots.logo->SetAnchoredPosition(frame.landscape() ? landscapeLogo : portraitLogo);
    slots.texts->SetAnchoredPosition(frame.landscape() ? landscapeTexts : portraitTexts);
}

// Over the whole window, insets included.
void BuildBackdrop(const Widgets& ui, Transform* canvas)
{
    Image* backdrop = ui.ArtOr("IntroBackground.svg", ui.Stretch("Backdrop", canvas), backdropColor);
    backdrop->SetPreserveAspect(false);
}

// The badge, its glitch set wider than the defaults so that it reads on a 400-unit logo. The
// animator sits on the group, so the breathing scale takes the ghosts along.
void BuildLogo(const Widgets& ui, Transform* slot)
{
    RectTransform* group = ui.Rect("Logo Group", slot, centre, {}, {420, 420});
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

void BuildTitle(const Widgets& ui, Transform* column)
{
    RectTransform* group = ui.Rect("Title Group", column, centre, {}, {680, 220});
    TextLabel* title =
        Line(ui, ui.Rect("Title", group, centre, {0, 24}, {680, 170}), "NỐI CHỮ", 118, Color::White(), FontStyle::Bold);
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

void BuildLoadingLine(const Widgets& ui, Transform* column)
{
    RectTransform* rule = ui.Rect("Loading Rule", column, centre, {0, -336}, {260, 2});
    ui.Plain(rule, lavender.WithAlpha(0.35f));

    RectTransform* rect = ui.Rect("Loading Line", column, centre, {0, -380}, {560, 48});
    TextLabel* line = Line(ui, rect, "ĐANG TẢI...", 28, Color::White(), FontStyle::Bold);
    line->SetCharacterSpacing(24.0f);
    auto* glitch = rect->gameObject()->AddComponent<TextGlitch>();
    glitch->strength = 2.5f;

    Line(ui, ui.Rect("Hint", column, centre, {0, -450}, {600, 36}), "Vuốt qua các chữ cái để nối thành từ", 24,
         lavender.WithAlpha(0.8f), FontStyle::Normal);
}

}  // namespace

void IntroScene::Build(Engine::Scene& scene)
{
    BuildWith(scene, Options{Platform::FileSystem::AssetsPath() / "Art"});
}

void IntroScene::BuildWith(Engine::Scene& /*scene*/, const Options& options)
{
    const Widgets ui(options.artFolder);
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->SetActive(false);
    SafeAreaLayout* layout = Widgets::AddSafeAreaCanvas(canvasObject);
    BuildBackdrop(ui, canvasObject->transform());
    Transform* safeArea = layout->Content();
    safeArea->SetAsLastSibling();
    const Slots slots{ui.Rect("Logo Slot", safeArea, centre, portraitLogo, {420, 420}),
                      ui.Rect("Text Column", safeArea, centre, portraitTexts, {680, 220})};
    BuildLogo(ui, slots.logo.get());
    BuildTitle(ui, slots.texts.get());
    BuildLoadingLine(ui, slots.texts.get());
    layout->AddRule([slots](const SafeAreaLayout::Frame& frame) { Arrange(slots, frame); });
    canvasObject->SetActive(true);
    GameObject::Create("Intro Loader")->AddComponent<IntroLoader>()->sceneName = options.targetScene;
}

}  // namespace Scenes
