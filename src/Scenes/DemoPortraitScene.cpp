#include "Scenes/DemoPortraitScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Runtime/AdControls.h"
#include "Scenes/GameFeedbackLayer.h"
#include "Scenes/GameScreenShell.h"
#include "Scenes/SceneWidgets.h"
#include "WordConnect/Demo/Scripts/ColorThemeController.h"
#include "WordConnect/Demo/Scripts/DescriptiveHintButtonUI.h"
#include "WordConnect/Demo/Scripts/DevelopmentLevelStart.h"
#include "WordConnect/Demo/Scripts/HintDescriptionUI.h"
#include "WordConnect/Demo/Scripts/InputHandler.h"
#include "WordConnect/Demo/Scripts/LetterHintUI.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/ScoreUI.h"
#include "WordConnect/Demo/Scripts/ScrollArrowIndicators.h"
#include "WordConnect/Demo/Scripts/ShapeSprites.h"
#include "WordConnect/Demo/Scripts/SpelledWordUI.h"
#include "WordConnect/Demo/Scripts/TimeUI.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"
#include "WordConnect/Demo/Scripts/WordHintUI.h"
#include "WordConnect/Demo/Scripts/WordsLeftUI.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <memory>
#include <string>

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

namespace {

constexpr Vector2 cellSize{64.0f, 64.0f};
constexpr Vector2 cellSpacing{6.0f, 6.0f};
constexpr Vector2 centre = Scenes::SceneWidgets::centre;
constexpr Vector2 top{0.5f, 1.0f};
constexpr Vector2 referenceSize = Scenes::SceneWidgets::referenceSize;
constexpr Color white = Scenes::SceneWidgets::white;
constexpr Color inkColor = Scenes::SceneWidgets::ink;

Color Hex(unsigned rgb, float alpha = 1.0f)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The theme of a level that names none: deep violet with warm orange accents.
ColorTheme StandardTheme()
{
    ColorTheme theme;
    theme.AssetName = "Standard";
    theme.BackgroundColor = Hex(0x2B1B5A);
    theme.BackgroundGradientColor = Hex(0x8E44AD);
    theme.BackgroundElementsColor = Hex(0xFFFFFF, 0.07f);
    theme.HighlightColor = Hex(0xF2994A);
    theme.LightHighlightColor = Hex(0xFFD8A8);
    theme.LetterInputLetterColor = inkColor;
    theme.HintButtonColor = Hex(0x5B3FA8);
    theme.LightHintButtonColor = Hex(0xF2C94C);
    theme.FoundTileColor = Hex(0xF2994A);
    theme.FoundTileLetterColor = Hex(0xFFFFFF);
    theme.HintedTileColor = Hex(0xFFFFFF);
    theme.HintedTileLetterColor = Hex(0xE67E22);
    theme.RegularTileColor = Hex(0xFFFFFF, 0.92f);
    return theme;
}

// What the editor would have: the shapes, the icons and the objects one part wires to another.
class Builder {
public:
    explicit Builder(const Scenes::DemoPortraitScene::Options& options) : options_(options), ui_(options.artFolder) {}

    void Build();

private:
    Image* Icon(const std::string& file, Transform* parent, Vector2 position, float size) const;
    Button* MakeButton(RectTransform* rect, Graphic* face, bool tint = true) const;
    Transform* Templates();
    GridLayoutGroup* GridContainer(const std::string& name, Transform* parent) const;

    void BuildBackground(Transform* canvas);
    void BuildTopBar(Transform* canvas);
    void BuildGrid(Transform* canvas);
    void BuildWheel(Transform* canvas);
    void BuildHints(Transform* canvas);
    HintCountUI* BuildHintButton(const std::string& name, const std::string& icon, Vector2 position,
                                 HintCountUI* view);
    void BuildCluePanel(Transform* canvas);
    void BuildTheme(GameObject* canvas);

    const Scenes::DemoPortraitScene::Options& options_;
    const Scenes::SceneWidgets ui_;
    RectTransform* templates_ = nullptr;
    WordConnectManager* controller_ = nullptr;
    ColorThemeController* theme_ = nullptr;
    WordConnectGridManager* gridManager_ = nullptr;
    ScrollContentController* scrollController_ = nullptr;
    LetterTile* letterTile_ = nullptr;
    LetterInputButton* letterButton_ = nullptr;
    InputLine* inputLine_ = nullptr;
    TextLabel* levelTitle_ = nullptr;
};

// No art: the icon keeps its place and draws nothing.
Image* Builder::Icon(const std::string& file, Transform* parent, Vector2 position, float size) const
{
    return ui_.ArtOr(file, ui_.Rect("Icon", parent, centre, position, {size, size}), Color::Clear());
}

Button* Builder::MakeButton(RectTransform* rect, Graphic* face, bool tint) const
{
    Button* button = ui_.MakeButton(rect, face);
    ColorBlock colors = button->colors();
    colors.disabledColor = white;  // hint views grey the whole button themselves
    button->SetColors(colors);
    if (!tint)
        button->SetTransition(Selectable::Transition::None);
    return button;
}

Transform* Builder::Templates() { return templates_; }

// A grid container as the grid view expects it: fixed cells, a column count, sized to its cells.
GridLayoutGroup* Builder::GridContainer(const std::string& name, Transform* parent) const
{
    RectTransform* rect = ui_.Rect(name, parent, centre, {}, cellSize);
    auto* grid = rect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing(cellSpacing);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return grid;
}

void Builder::BuildBackground(Transform* canvas)
{
    auto* background = ui_.Stretch("Background", canvas)->gameObject()->AddComponent<Image>();
    background->SetRaycastTarget(false);
    auto* gradient = ui_.Stretch("Background Gradient", canvas)->gameObject()->AddComponent<Image>();
    gradient->SetSprite(ShapeSprites::VerticalGradient());
    gradient->SetRaycastTarget(false);
    auto* elements = ui_.Stretch("Background Elements", canvas)->gameObject()->AddComponent<RawImage>();
    elements->SetTexture(ShapeSprites::DotPattern());
    elements->SetUvRect({0, 0, referenceSize.x / 96.0f, referenceSize.y / 96.0f});
    elements->SetRaycastTarget(false);
    theme_->SetBackgrounds(background, gradient, elements);
}

void Builder::BuildTopBar(Transform* canvas)
{
    RectTransform* bar = ui_.Rect("Top Bar", canvas, top, {0, 0}, {0, 130}, top);
    bar->SetAnchors({0, 1}, {1, 1});

    RectTransform* pause = ui_.Rect("Pause Button", bar, {0, 1}, {62, -65}, {84, 84});
    Image* pauseFace = ui_.Rounded(pause, white, 24);
    MakeButton(pause, pauseFace);
    Icon("Pause.svg", pause, {}, 44);
    theme_->HighlightElements().emplace_back(pauseFace);

    levelTitle_ = ui_.Label(ui_.Rect("Level Title", bar, top, {0, -42}, {260, 50}), "MÀN 1", 36, white);
    auto* time = ui_.Rect("Time", bar, top, {0, -92}, {200, 40})->gameObject()->AddComponent<TimeUI>();
    time->SetTextField(ui_.Label(static_cast<RectTransform*>(time->transform()), "00:00", 28, white.WithAlpha(0.85f),
                             FontStyle::Normal));

    auto pill = [&](const std::string& name, const std::string& caption, Vector2 anchor, float x) {
        RectTransform* rect = ui_.Rect(name, bar, anchor, {x, -65}, {132, 84});
        theme_->HighlightElements().emplace_back(ui_.Rounded(rect, white, 22));
        ui_.Label(ui_.Rect("Caption", rect, top, {0, -18}, {120, 24}), caption, 18, white.WithAlpha(0.9f));
        return ui_.Label(ui_.Rect("Value", rect, centre, {0, -10}, {120, 44}), "0", 34, white);
    };
    auto* wordsLeft = pill("Words Left", "CÒN LẠI", {0, 1}, 190)->gameObject()->AddComponent<WordsLeftUI>();
    wordsLeft->SetTextField(wordsLeft->GetComponent<TextLabel>());
    auto* score = pill("Score", "ĐIỂM", {1, 1}, -86)->gameObject()->AddComponent<ScoreUI>();
    score->SetTextField(score->GetComponent<TextLabel>());
}

void Builder::BuildGrid(Transform* canvas)
{
    RectTransform* view = ui_.Rect("Grid Scroll View", canvas, top, {0, -150}, {0, 540}, top);
    view->SetAnchors({0, 1}, {1, 1});
    view->SetOffsetMin({20, view->offsetMin().y});
    view->SetOffsetMax({-20, view->offsetMax().y});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = ui_.Stretch("Viewport", view);
    viewport->gameObject()->AddComponent<RectMask2D>();

    GridLayoutGroup* grid = GridContainer("Grid", viewport);
    GridLayoutGroup* preview = GridContainer("Preview Grid", viewport);
    scroll->SetViewport(viewport);
    scroll->SetContent(static_cast<RectTransform*>(grid->transform()));

    RectTransform* letter = ui_.Rect("Letter Tile", Templates(), centre, {}, cellSize);
    letterTile_ = letter->gameObject()->AddComponent<LetterTile>();
    letterTile_->BackgroundImage = ui_.Rounded(letter, white, 14);
    letterTile_->CanvasGroup = letter->gameObject()->AddComponent<CanvasGroup>();
    letterTile_->LetterDisplay = ui_.Label(ui_.Stretch("Letter", letter), "", 38, white);
    letterTile_->BackgroundImage->SetRaycastTarget(false);
    auto* blocked = ui_.Rect("Blocked Tile", Templates(), centre, {}, cellSize)->gameObject();
    ui_.Rounded(static_cast<RectTransform*>(blocked->transform()), white, 14)->SetRaycastTarget(false);

    auto* managerObject = GameObject::CreateWith<RectTransform>("Grid Manager", canvas);
    gridManager_ = managerObject->AddComponent<WordConnectGridManager>();
    gridManager_->SetTemplates(letterTile_, blocked);
    gridManager_->SetContainers(grid, preview);

    scrollController_ = view->gameObject()->AddComponent<ScrollContentController>();
    scrollController_->SetParts(scroll, static_cast<RectTransform*>(grid->transform()), true);
    auto* arrows = view->gameObject()->AddComponent<ScrollArrowIndicators>();
    arrows->SetParts(scrollController_, scroll);
    auto arrow = [&](const char* name, Vector2 anchor, Vector2 position, float rotation) {
        Image* icon = Icon("ScrollArrow.svg", view, position, 44);
        auto* rect = static_cast<RectTransform*>(icon->transform());
        rect->SetAnchors(anchor, anchor);
        rect->SetLocalRotationZ(rotation);
        icon->gameObject()->SetName(name);
        icon->gameObject()->SetActive(false);
        return icon->gameObject();
    };
    arrows->SetIndicators(arrow("Left Arrow", {0, 0.5f}, {18, 0}, 180), arrow("Right Arrow", {1, 0.5f}, {-18, 0}, 0),
                          arrow("Up Arrow", {0.5f, 1}, {0, -18}, 90), arrow("Down Arrow", {0.5f, 0}, {0, 18}, -90));
}

void Builder::BuildWheel(Transform* canvas)
{
    RectTransform* spelled = ui_.Rect("Spelled Word", canvas, top, {0, -730}, {340, 72});
    Image* bubble = ui_.Rounded(spelled, white, 36);
    bubble->SetRaycastTarget(false);
    theme_->HighlightElements().emplace_back(bubble);
    auto* spelledView = spelled->gameObject()->AddComponent<SpelledWordUI>();
    spelledView->SetParts(ui_.Label(ui_.Stretch("Text", spelled), "", 40, white), bubble,
                          spelled->gameObject()->AddComponent<CanvasGroup>());

    RectTransform* disc = ui_.Rect("Wheel Disc", canvas, {0.5f, 0}, {0, 300}, {440, 440});
    Image* discImage = ui_.Disc(disc, white);
    discImage->SetRaycastTarget(false);
    theme_->LightHighlightElements().emplace_back(discImage);  // the wheel letters' colour is made for it

    constexpr float wheelArea = LetterWheelLayout::ReferenceAreaSize;
    RectTransform* container = ui_.Rect("Letter Input Container", canvas, {0.5f, 0}, {0, 300}, {wheelArea, wheelArea});
    auto* handler = container->gameObject()->AddComponent<InputHandler>();
    handler->inputPlatform = InputHandler::Platform::DESKTOP;
    auto* wheel = container->gameObject()->AddComponent<LetterInputUI>();

    RectTransform* shuffle = ui_.Rect("Shuffle Button", container, centre, {}, {96, 96});
    Image* shuffleFace = ui_.Disc(shuffle, white);
    MakeButton(shuffle, shuffleFace);
    Icon("Shuffle.svg", shuffle, {}, 56);
    theme_->HighlightElements().emplace_back(shuffleFace);
    wheel->SetParts(container, shuffle->gameObject());

    RectTransform* button = ui_.Rect("Letter Button", Templates(), centre, {}, {90, 90});
    auto* hitArea = ui_.Disc(button, Color::Clear());  // takes the pointer inside the disc only
    hitArea->SetRaycastTarget(true);
    hitArea->SetAlphaHitTestMinimumThreshold(0.5f);  // a drag cutting a corner between letters picks neither
    RectTransform* highlight = ui_.Stretch("Highlight", button);
    Image* highlightDisc = ui_.Disc(highlight, white);
    highlightDisc->SetRaycastTarget(false);
    highlight->SetLocalScale({0, 0, 0});
    letterButton_ = button->gameObject()->AddComponent<LetterInputButton>();
    letterButton_->SetParts(button, highlightDisc, ui_.Label(ui_.Stretch("Letter", button), "", 54, inkColor),
                            button->gameObject()->AddComponent<EventTrigger>());

    RectTransform* line = ui_.Rect("Input Line", Templates(), centre, {}, {InputLine::LINE_THICKNESS, 0}, {0.5f, 0});
    auto* lineImage = ui_.Rounded(line, white, InputLine::LINE_THICKNESS * 0.5f);
    lineImage->SetRaycastTarget(false);
    inputLine_ = line->gameObject()->AddComponent<InputLine>();
    inputLine_->SetParts(lineImage, line);
    wheel->SetTemplates(letterButton_, inputLine_);
}

HintCountUI* Builder::BuildHintButton(const std::string& name, const std::string& icon, Vector2 position,
                                      HintCountUI* view)
{
    auto* rect = static_cast<RectTransform*>(view->transform());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({104, 104});
    rect->gameObject()->SetName(name);
    Image* face = ui_.Rounded(rect, white, 28);
    Button* button = MakeButton(rect, face);
    Icon(icon, rect, {}, 60);
    RectTransform* badge = ui_.Rect("Count", rect, {1, 1}, {-6, -6}, {44, 44});
    Image* badgeFace = ui_.Disc(badge, white);
    badgeFace->SetRaycastTarget(false);
    TextLabel* count = ui_.Label(ui_.Stretch("Value", badge), "0", 24, inkColor);
    view->SetParts(count, button, rect->gameObject()->AddComponent<CanvasGroup>());
    theme_->HintButtons().emplace_back(face);
    theme_->HintHighlights().emplace_back(badgeFace);
    return view;
}

void Builder::BuildHints(Transform* canvas)
{
    auto make = [&](auto* view, const std::string& name, const std::string& icon, Vector2 position, void (WordConnectManager::*reveal)()) {
        BuildHintButton(name, icon, position, view);
        WordConnectManager* controller = controller_;
        view->HintButton()->onClick().AddListener([controller, reveal] { (controller->*reveal)(); });
    };
    auto object = [canvas](const char* name) { return GameObject::CreateWith<RectTransform>(name, canvas); };
    make(object("Letter Hint")->AddComponent<LetterHintUI>(), "Letter Hint", "HintLetter.svg", {68, 430},
         &WordConnectManager::RevealLetterHint);
    make(object("Word Hint")->AddComponent<WordHintUI>(), "Word Hint", "HintWord.svg", {68, 290},
         &WordConnectManager::RevealWordHint);
    make(object("Clue Hint")->AddComponent<DescriptiveHintButtonUI>(), "Clue Hint", "HintClue.svg", {652, 430},
         &WordConnectManager::RevealDescriptiveHint);
}

void Builder::BuildCluePanel(Transform* canvas)
{
    RectTransform* root = ui_.Stretch("Hint Description", canvas);
    auto* panel = root->gameObject()->AddComponent<HintDescriptionUI>();
    RectTransform* full = ui_.Stretch("Description Full UI", root);
    auto* group = full->gameObject()->AddComponent<CanvasGroup>();

    RectTransform* dim = ui_.Stretch("Dim", full);
    auto* dimImage = dim->gameObject()->AddComponent<Image>();
    dimImage->SetColor({0.05f, 0.02f, 0.12f, 0.72f});
    Button* close = MakeButton(dim, dimImage, false);

    GridLayoutGroup* highlightGrid = GridContainer("Highlight Grid", full);

    RectTransform* arrow = ui_.Rect("Popup Arrow", full, centre, {}, {34, 34});
    ui_.Rounded(arrow, white, 6)->SetRaycastTarget(false);
    arrow->SetLocalRotationZ(45);
    RectTransform* popup = ui_.Rect("Description Popup", full, centre, {0, 0}, {620, 190}, top);
    ui_.Rounded(popup, white, 28)->SetRaycastTarget(false);
    Image* icon = Icon("HintClue.svg", popup, {250, -10}, 56);
    static_cast<RectTransform*>(icon->transform())->SetPivot(top);
    theme_->HighlightElements().emplace_back(icon);
    RectTransform* textRect = ui_.Stretch("Description", popup);
    textRect->SetOffsetMin({80, 20});
    textRect->SetOffsetMax({-80, -20});
    TextLabel* description = ui_.Label(textRect, "", 28, inkColor, FontStyle::Normal);
    description->SetEnableWordWrapping(true);

    RectTransform* indicator = ui_.Rect("Hint Indicator", full, centre, {}, {40, 40});
    Image* marker = ui_.Disc(indicator, white);
    theme_->HighlightElements().emplace_back(marker);
    ui_.Label(ui_.Stretch("Mark", indicator), "?", 26, white);
    Button* reopen = MakeButton(indicator, marker);
    indicator->gameObject()->SetActive(false);

    panel->SetGrid(gridManager_, scrollController_, highlightGrid);
    panel->SetPanel(full->gameObject(), group, popup, arrow->gameObject(), icon->gameObject(), description);
    panel->SetControls(indicator->gameObject(), reopen, close);
    close->onClick().AddListener(panel, &HintDescriptionUI::DisableUI);
    full->gameObject()->SetActive(false);
}

void Builder::BuildTheme(GameObject* canvas)
{
    theme_ = canvas->AddComponent<ColorThemeController>();
    theme_->SetStandardColorTheme(StandardTheme());
}

void Builder::Build()
{
    auto* eventSystem = GameObject::Create("EventSystem");
    eventSystem->SetActive(false);
    eventSystem->AddComponent<EventSystem>();

    auto* controllerObject = GameObject::Create("WordConnectManager");
    controllerObject->SetActive(false);
    controller_ = controllerObject->AddComponent<WordConnectManager>();

    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->SetActive(false);
    Scenes::SceneWidgets::AddScaledCanvas(canvasObject);
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* canvas = canvasObject->transform();
    templates_ = ui_.Stretch("Templates", canvas);
    templates_->gameObject()->SetActive(false);

    BuildTheme(canvasObject);
    BuildBackground(canvas);
    BuildTopBar(canvas);
    BuildGrid(canvas);
    BuildWheel(canvas);
    BuildHints(canvas);
    const auto adControls = Korvel::WordConnect::AdControls::Build(
        canvas, {ui_.RoundedSprite(), ShapeSprites::RoundedRectRadius / 28, inkColor, options_.artFolder});
    theme_->HintButtons().emplace_back(adControls.rewardedHintFace);
    theme_->HintHighlights().emplace_back(adControls.rewardedHintBadge);
    Scenes::GameFeedbackLayer::Build({canvas, templates_, gridManager_, options_.artFolder});
    BuildCluePanel(canvas);
    templates_->SetAsLastSibling();
    theme_->SetTemplates(letterButton_, inputLine_, letterTile_);

    // As in a loaded scene, everything wakes once every field is set: the controller first, so
    // that the views find it.
    eventSystem->SetActive(true);
    controllerObject->SetActive(true);
    canvasObject->SetActive(true);
    if (options_.developmentLevel > 0) {
        auto* start = GameObject::Create("Development Level Start")->AddComponent<DevelopmentLevelStart>();
        start->SetLevel(options_.assetsFolder, options_.developmentLevel);
        start->SetLevelTitle(levelTitle_);
    }
    const Scenes::GameScreenShell::Parts shell{canvas, controllerObject, options_.artFolder};
    if (options_.levelSelect)
        Scenes::GameScreenShell::BuildLevelSelectHandler(shell, options_.assetsFolder);
    Scenes::GameScreenShell::BuildResultsAndMenu(shell);
}

}  // namespace

namespace Scenes {

void DemoPortraitScene::Build(Engine::Scene& scene)
{
    const std::filesystem::path assets = AssetsFolder::Find();
    BuildWith(scene, Options{assets / "Art", 0, assets, true});
}

void DemoPortraitScene::BuildWith(Engine::Scene& /*scene*/, const Options& options)
{
    Builder(options).Build();
}

}  // namespace Scenes
