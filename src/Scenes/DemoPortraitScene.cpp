#include "Scenes/DemoPortraitScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/SafeAreaRect.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/ShapeSprites.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "MinigameBase/Runtime/UI/ButtonSound.h"
#include "MinigameBase/Runtime/UI/CoinBalanceUI.h"
#include "Platform/FileSystem.h"
#include "Progress/TutorialProgress.h"
#include "Runtime/AdControls.h"
#include "Scenes/CoinWidgets.h"
#include "Scenes/GameFeedbackLayer.h"
#include "Scenes/GameScreenShell.h"
#include "Scenes/ScenePalette.h"
#include "Scenes/SettingsScreen.h"
#include "WordConnect/Demo/Scripts/BonusWordBook.h"
#include "WordConnect/Demo/Scripts/BonusWordsUI.h"
#include "WordConnect/Demo/Scripts/ColorThemeController.h"
#include "WordConnect/Demo/Scripts/DescriptiveHintButtonUI.h"
#include "WordConnect/Demo/Scripts/DevelopmentLevelStart.h"
#include "WordConnect/Demo/Scripts/GameScreenAudio.h"
#include "WordConnect/Demo/Scripts/HintDescriptionUI.h"
#include "WordConnect/Demo/Scripts/HintShop.h"
#include "WordConnect/Demo/Scripts/InputHandler.h"
#include "WordConnect/Demo/Scripts/LetterHintUI.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/ScoreUI.h"
#include "WordConnect/Demo/Scripts/ScrollArrowIndicators.h"
#include "WordConnect/Demo/Scripts/SpelledWordUI.h"
#include "WordConnect/Demo/Scripts/TimeUI.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"
#include "WordConnect/Demo/Scripts/WordHintUI.h"
#include "WordConnect/Demo/Scripts/WordsLeftUI.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordList.h"
#include "WordConnect/Runtime/Scripts/DefaultColorTheme.h"
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <memory>
#include <optional>
#include <string>

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;
using Vyn::MinigameBase::GameSound;
using Vyn::MinigameBase::UI::ButtonSound;

namespace {

constexpr Vector2 cellSize{64.0f, 64.0f};
constexpr Vector2 cellSpacing{6.0f, 6.0f};
constexpr Vector2 centre = Widgets::centre;
constexpr Vector2 top{0.5f, 1.0f};
constexpr Color white = Scenes::ScenePalette::white;
constexpr Color inkColor = Scenes::ScenePalette::ink;
constexpr float dotSpacing = 96.0f;  // the background pattern's tile, in layout units

// The wheel panel: the spelled word on top, the wheel with the hint buttons beside it, and a strip
// along the bottom for the rewarded hint's status and the privacy link. It keeps this size in
// both arrangements; the grid takes the rest of the screen.
constexpr Vector2 wheelPanelSize{720.0f, 608.0f};
constexpr float wheelCentreY = 290.0f;  // above the panel's bottom edge
constexpr float hintColumnX = 292.0f;   // either side of the wheel's centre
constexpr float hintRowOffset = 70.0f;  // above and below the wheel's centre
constexpr float coinRowOffset = 140.0f;  // the bonus counter and the coins, above the upper hint row
constexpr float hintButtonSize = 104.0f;
constexpr float portraitTopBar = 130.0f;
constexpr float landscapeTopBar = 110.0f;
constexpr float edgeMargin = 20.0f;
constexpr float markerRoom = 22.0f;  // half the clue marker, around the grid

// The parts the arrangement moves, held past the build.
struct ArrangedParts {
    Ref<RectTransform> topBar;
    Ref<RectTransform> grid;
    Ref<RectTransform> wheelPanel;
    Ref<RawImage> backgroundElements;
    Ref<ScrollContentController> scroll;
    Ref<HintDescriptionUI> cluePanel;
};

// Portrait: the top bar, the grid below it and the wheel panel along the bottom. Landscape: a
// lower top bar, the grid on the left and the wheel panel on the right. The grid fills what the
// top bar and the wheel panel leave, and a level in play is fitted to it again.
void Arrange(const ArrangedParts& parts, const SafeAreaLayout::Frame& frame)
{
    if (!parts.topBar || !parts.grid || !parts.wheelPanel)
        return;
    const float topBar = frame.landscape() ? landscapeTopBar : portraitTopBar;
    parts.topBar->SetSizeDelta({0, topBar});

    if (frame.landscape()) {
        parts.wheelPanel->SetAnchors({1, 0.5f}, {1, 0.5f});
        parts.wheelPanel->SetPivot({1, 0.5f});
        parts.wheelPanel->SetAnchoredPosition({-edgeMargin * 0.5f, -topBar * 0.5f});
        parts.grid->SetOffsetMin({edgeMargin, edgeMargin});
        parts.grid->SetOffsetMax({-(wheelPanelSize.x + edgeMargin), -(topBar + edgeMargin * 0.5f)});
    } else {
        parts.wheelPanel->SetAnchors({0.5f, 0}, {0.5f, 0});
        parts.wheelPanel->SetPivot({0.5f, 0});
        parts.wheelPanel->SetAnchoredPosition({0, 0});
        parts.grid->SetOffsetMin({edgeMargin, wheelPanelSize.y + edgeMargin * 0.5f});
        parts.grid->SetOffsetMax({-edgeMargin, -(topBar + edgeMargin * 0.5f)});
    }
    if (parts.backgroundElements)
        parts.backgroundElements->SetUvRect({0, 0, frame.canvas.x / dotSpacing, frame.canvas.y / dotSpacing});
    // Beside the word, where there is room across; below it, where there is room down.
    if (parts.cluePanel)
        parts.cluePanel->SetHorizontalHintPopup(frame.landscape());
    const auto* controller = WordConnectManager::Instance();
    if (parts.scroll && controller && controller->IsGameActive())
        parts.scroll->ScaleLayout();
}

// What the editor would have: the shapes, the icons and the objects one part wires to another.
class Builder {
public:
    explicit Builder(const Scenes::DemoPortraitScene::Options& options) : options_(options), ui_(options.artFolder) {}

    void Build();

private:
    Image* Icon(const std::string& file, Transform* parent, Vector2 position, float size) const;
    void ThemeButtonIcon(Image* icon) const;
    Button* MakeButton(RectTransform* rect, Graphic* face, bool tint = true,
                       std::optional<GameSound> sound = GameSound::ButtonPress) const;
    Transform* Templates();
    GridLayoutGroup* GridContainer(const std::string& name, Transform* parent) const;

    void BuildBackground(Transform* canvas);
    void BuildTopBar(Transform* safeArea);
    void BuildGrid(Transform* safeArea);
    void BuildWheel(Transform* safeArea);
    void BuildHints();
    HintCountUI* BuildHintButton(const std::string& name, const std::string& icon, Vector2 position,
                                 HintCountUI* view);
    void BuildAdControls();
    void BuildCoins(Transform* canvas);
    void BuildCluePanel(Transform* canvas);
    void BuildTheme(GameObject* canvas);
    void ConnectBonusWords();

    const Scenes::DemoPortraitScene::Options& options_;
    const Widgets ui_;
    RectTransform* templates_ = nullptr;
    WordConnectManager* controller_ = nullptr;
    ColorThemeController* theme_ = nullptr;
    WordConnectGridManager* gridManager_ = nullptr;
    ScrollContentController* scrollController_ = nullptr;
    LetterTile* letterTile_ = nullptr;
    LetterInputButton* letterButton_ = nullptr;
    InputLine* inputLine_ = nullptr;
    TextLabel* levelTitle_ = nullptr;
    LetterInputUI* wheel_ = nullptr;
    ArrangedParts arranged_;
    RectTransform* spelledWord_ = nullptr;
    HintShop* shop_ = nullptr;
};

// No art: the icon keeps its place and draws nothing.
Image* Builder::Icon(const std::string& file, Transform* parent, Vector2 position, float size) const
{
    return ui_.ArtOr(file, ui_.Rect("Icon", parent, centre, position, {size, size}), Color::Clear());
}

// The icon of a button in the hint buttons' colour: drawn in the background's dark colour.
void Builder::ThemeButtonIcon(Image* icon) const
{
    if (icon->sprite())
        theme_->BackgroundColoredElements().emplace_back(icon);
}

Button* Builder::MakeButton(RectTransform* rect, Graphic* face, bool tint, std::optional<GameSound> sound) const
{
    Button* button = ui_.MakeButton(rect, face);
    if (sound)
        ButtonSound::AddTo(button, *sound);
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

// Over the whole window, insets included.
void Builder::BuildBackground(Transform* canvas)
{
    Image* background = ui_.Plain(ui_.Stretch("Background", canvas), white);
    background->SetRaycastTarget(false);
    Image* gradient = ui_.VerticalGradient(ui_.Stretch("Background Gradient", canvas), white);
    auto* elements = ui_.Stretch("Background Elements", canvas)->gameObject()->AddComponent<RawImage>();
    elements->SetTexture(ShapeSprites::DotPattern());
    elements->SetRaycastTarget(false);
    theme_->SetBackgrounds(background, gradient, elements);
    arranged_.backgroundElements = elements;
}

// Everything sits on the bar's middle line, so that the bar can be lower in landscape.
void Builder::BuildTopBar(Transform* safeArea)
{
    RectTransform* bar = ui_.Rect("Top Bar", safeArea, top, {0, 0}, {0, portraitTopBar}, top);
    bar->SetAnchors({0, 1}, {1, 1});
    arranged_.topBar = bar;

    RectTransform* pause = ui_.Rect("Pause Button", bar, {0, 0.5f}, {62, 0}, {84, 84});
    Image* pauseFace = ui_.Rounded(pause, white, 24);
    MakeButton(pause, pauseFace);
    ThemeButtonIcon(Icon("Pause.svg", pause, {}, 44));
    theme_->HintButtons().emplace_back(pauseFace);

    levelTitle_ = ui_.Label(ui_.Rect("Level Title", bar, centre, {0, 23}, {200, 52}), "MÀN 1", 36, white);
    // One line, a little smaller for a longer name ("NGÀY 25/12").
    levelTitle_->SetEnableWordWrapping(false);
    levelTitle_->SetEnableAutoSizing(true);
    levelTitle_->SetFontSizeMin(28);
    levelTitle_->SetFontSizeMax(36);
    auto* time = ui_.Rect("Time", bar, centre, {0, -27}, {200, 42})->gameObject()->AddComponent<TimeUI>();
    time->SetTextField(ui_.Label(static_cast<RectTransform*>(time->transform()), "00:00", 28, white, FontStyle::Normal));

    auto pill = [&](const std::string& name, const std::string& caption, Vector2 anchor, float x) {
        RectTransform* rect = ui_.Rect(name, bar, anchor, {x, 0}, {132, 84});
        theme_->HighlightElements().emplace_back(ui_.Rounded(rect, white, 22));
        ui_.Label(ui_.Rect("Caption", rect, top, {0, -4}, {124, 28}, top), caption, 20, white);
        return ui_.Label(ui_.Rect("Value", rect, {0.5f, 0}, {0, 4}, {124, 46}, {0.5f, 0}), "0", 32, white);
    };
    auto* wordsLeft = pill("Words Left", "CÒN LẠI", {0, 0.5f}, 190)->gameObject()->AddComponent<WordsLeftUI>();
    wordsLeft->SetTextField(wordsLeft->GetComponent<TextLabel>());
    auto* score = pill("Score", "ĐIỂM", {1, 0.5f}, -86)->gameObject()->AddComponent<ScoreUI>();
    score->SetTextField(score->GetComponent<TextLabel>());
}

// Stretched over the safe area; the arrangement sets its edges. The view clips, and the grid fits
// the viewport inside it, so that the clue marker on a corner cell is never cut off.
void Builder::BuildGrid(Transform* safeArea)
{
    RectTransform* view = ui_.Stretch("Grid Scroll View", safeArea);
    arranged_.grid = view;
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = ui_.Stretch("Viewport", view);
    viewport->SetOffsetMin({markerRoom, markerRoom});
    viewport->SetOffsetMax({-markerRoom, -markerRoom});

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

    auto* managerObject = GameObject::CreateWith<RectTransform>("Grid Manager", safeArea);
    gridManager_ = managerObject->AddComponent<WordConnectGridManager>();
    gridManager_->SetTemplates(letterTile_, blocked);
    gridManager_->SetContainers(grid, preview);

    scrollController_ = view->gameObject()->AddComponent<ScrollContentController>();
    scrollController_->SetParts(scroll, static_cast<RectTransform*>(grid->transform()), true);
    arranged_.scroll = scrollController_;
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

void Builder::BuildWheel(Transform* safeArea)
{
    RectTransform* panel = ui_.Rect("Wheel Panel", safeArea, {0.5f, 0}, {}, wheelPanelSize, {0.5f, 0});
    arranged_.wheelPanel = panel;
    const Vector2 wheelCentre{0, wheelCentreY - wheelPanelSize.y * 0.5f};

    RectTransform* spelled = ui_.Rect("Spelled Word", panel, top, {0, -4}, {340, 72}, top);
    spelledWord_ = spelled;
    Image* bubble = ui_.Rounded(spelled, white, 36);
    bubble->SetRaycastTarget(false);
    theme_->HighlightElements().emplace_back(bubble);
    auto* spelledView = spelled->gameObject()->AddComponent<SpelledWordUI>();
    spelledView->SetParts(ui_.Label(ui_.Stretch("Text", spelled), "", 40, white), bubble,
                          spelled->gameObject()->AddComponent<CanvasGroup>());

    RectTransform* disc = ui_.Rect("Wheel Disc", panel, centre, wheelCentre, {440, 440});
    Image* discImage = ui_.Disc(disc, white);
    discImage->SetRaycastTarget(false);
    theme_->LightHighlightElements().emplace_back(discImage);  // the wheel letters' colour is made for it

    constexpr float wheelArea = LetterWheelLayout::ReferenceAreaSize;
    RectTransform* container = ui_.Rect("Letter Input Container", panel, centre, wheelCentre, {wheelArea, wheelArea});
    auto* handler = container->gameObject()->AddComponent<InputHandler>();
    handler->inputPlatform = InputHandler::Platform::DESKTOP;
    auto* wheel = container->gameObject()->AddComponent<LetterInputUI>();
    wheel_ = wheel;

    RectTransform* shuffle = ui_.Rect("Shuffle Button", container, centre, {}, {96, 96});
    Image* shuffleFace = ui_.Disc(shuffle, white);
    MakeButton(shuffle, shuffleFace, true, std::nullopt);  // the wheel tells when it shuffled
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

// On the wheel panel, `position` from the wheel's centre.
HintCountUI* Builder::BuildHintButton(const std::string& name, const std::string& icon, Vector2 position,
                                      HintCountUI* view)
{
    auto* rect = static_cast<RectTransform*>(view->transform());
    rect->SetAnchors(centre, centre);
    rect->SetAnchoredPosition({position.x, position.y + wheelCentreY - wheelPanelSize.y * 0.5f});
    rect->SetSizeDelta({104, 104});
    rect->gameObject()->SetName(name);
    Image* face = ui_.Rounded(rect, white, 28);
    Button* button = MakeButton(rect, face, true, std::nullopt);  // a hint used has its own sound
    ThemeButtonIcon(Icon(icon, rect, {}, 60));
    RectTransform* badge = ui_.Rect("Count", rect, {1, 1}, {-6, -6}, {44, 44});
    Image* badgeFace = ui_.Disc(badge, white);
    badgeFace->SetRaycastTarget(false);
    TextLabel* count = ui_.Label(ui_.Stretch("Value", badge), "0", 24, inkColor);
    view->SetParts(count, button, rect->gameObject()->AddComponent<CanvasGroup>());
    Scenes::CoinWidgets(ui_).PriceTag(view, badge->gameObject());
    theme_->HintButtons().emplace_back(face);
    theme_->HintHighlights().emplace_back(badgeFace);
    return view;
}

// Letter and word hints left of the wheel, the clue and the rewarded hint right of it. Each press
// goes through the shop, which spends the level's hints first and sells more.
void Builder::BuildHints()
{
    auto make = [&](HintCountUI* view, const std::string& name, const std::string& icon, Vector2 position) {
        BuildHintButton(name, icon, position, view);
        HintShop* shop = shop_;
        const HintShop::HintKind kind = view->Kind();
        view->HintButton()->onClick().Subscribe(shop, [shop, kind] { shop->Press(kind); });
    };
    Transform* panel = arranged_.wheelPanel.get();
    auto object = [panel](const char* name) { return GameObject::CreateWith<RectTransform>(name, panel); };
    make(object("Letter Hint")->AddComponent<LetterHintUI>(), "Letter Hint", "HintLetter.svg", {-hintColumnX, hintRowOffset});
    make(object("Word Hint")->AddComponent<WordHintUI>(), "Word Hint", "HintWord.svg", {-hintColumnX, -hintRowOffset});
    make(object("Clue Hint")->AddComponent<DescriptiveHintButtonUI>(), "Clue Hint", "HintClue.svg",
         {hintColumnX, hintRowOffset});
}

// Above the hint columns, beside the spelled word: the bonus counter over the letter hint, where
// the words fly from the bubble, and the coins over the clue hint, near what they buy. The flying
// words are drawn above the whole screen.
void Builder::BuildCoins(Transform* canvas)
{
    const Scenes::CoinWidgets coins(ui_);
    Transform* panel = arranged_.wheelPanel.get();
    const float aboveHints = wheelCentreY - wheelPanelSize.y * 0.5f + hintRowOffset + coinRowOffset;
    BonusWordsUI* counter = coins.BonusCounter(panel, centre, {-hintColumnX, aboveHints}, *theme_);
    // Kept inside the panel's edge, which a hint button's column reaches.
    const float coinsX = hintColumnX - (Scenes::CoinWidgets::pillSize.x - hintButtonSize) * 0.5f - edgeMargin * 0.5f;
    coins.CoinPill(panel, centre, {coinsX, aboveHints}, Color{0.1f, 0.06f, 0.2f, 0.85f}, white);
    coins.BonusFlight(canvas, Templates(), spelledWord_, counter, *theme_);
}

// The curated word list of the assets folder judges what is a bonus word; without it every word
// that is not an answer stays a wrong word.
void Builder::ConnectBonusWords()
{
    const std::filesystem::path file = options_.assetsFolder / WordList::RelativePath;
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        Engine::Log::Warning("No word list at " + file.string() + ": bonus words are off");
        return;
    }
    try {
        controller_->SetBonusWordSources(WordList::Load(file), std::make_shared<BonusWordBook>());
    } catch (const AssetError& error) {
        Engine::Log::Error(std::string("The word list was refused, bonus words are off: ") + error.what());
    }
}

void Builder::BuildAdControls()
{
    const auto adControls = Korvel::WordConnect::AdControls::Build(
        ui_, arranged_.wheelPanel.get(), {hintColumnX, wheelCentreY - hintRowOffset - wheelPanelSize.y * 0.5f}, inkColor);
    theme_->HintButtons().emplace_back(adControls.rewardedHintFace);
    theme_->HintHighlights().emplace_back(adControls.rewardedHintBadge);
    ThemeButtonIcon(adControls.rewardedHintIcon);
}

// The dimming layer covers the whole window; the popup is kept inside the safe area.
void Builder::BuildCluePanel(Transform* canvas)
{
    RectTransform* root = ui_.Stretch("Hint Description", canvas);
    auto* panel = root->gameObject()->AddComponent<HintDescriptionUI>();
    arranged_.cluePanel = panel;
    RectTransform* full = ui_.Stretch("Description Full UI", root);
    auto* group = full->gameObject()->AddComponent<CanvasGroup>();

    RectTransform* dim = ui_.Stretch("Dim", full);
    Image* dimImage = ui_.Plain(dim, Scenes::ScenePalette::dim);
    Button* close = MakeButton(dim, dimImage, false);

    GridLayoutGroup* highlightGrid = GridContainer("Highlight Grid", full);

    RectTransform* arrow = ui_.Rect("Popup Arrow", full, centre, {}, {34, 34});
    ui_.Rounded(arrow, white, 6)->SetRaycastTarget(false);
    arrow->SetLocalRotationZ(45);
    RectTransform* popupArea = ui_.Stretch("Popup Area", full);
    popupArea->gameObject()->AddComponent<SafeAreaRect>();
    RectTransform* popup = ui_.Rect("Description Popup", popupArea, centre, {0, 0}, {620, 190}, top);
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
    close->onClick().Subscribe(panel, &HintDescriptionUI::DisableUI);
    full->gameObject()->SetActive(false);
}

void Builder::BuildTheme(GameObject* canvas)
{
    theme_ = canvas->AddComponent<ColorThemeController>();
    theme_->SetStandardColorTheme(DefaultColorTheme::Get());
}

void Builder::Build()
{
    auto* eventSystem = GameObject::Create("EventSystem");
    eventSystem->SetActive(false);
    eventSystem->AddComponent<EventSystem>();

    auto* controllerObject = GameObject::Create("WordConnectManager");
    controllerObject->SetActive(false);
    controller_ = controllerObject->AddComponent<WordConnectManager>();
    shop_ = controllerObject->AddComponent<HintShop>();
    shop_->SetController(controller_);
    ConnectBonusWords();

    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->SetActive(false);
    SafeAreaLayout* layout = Widgets::AddSafeAreaCanvas(canvasObject);
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* canvas = canvasObject->transform();
    templates_ = ui_.Stretch("Templates", canvas);
    templates_->gameObject()->SetActive(false);

    BuildTheme(canvasObject);
    BuildBackground(canvas);
    Transform* safeArea = layout->Content();
    safeArea->SetAsLastSibling();
    BuildTopBar(safeArea);
    BuildGrid(safeArea);
    BuildWheel(safeArea);
    BuildHints();
    BuildAdControls();
    Scenes::GameFeedbackLayer::Build({canvas, templates_, gridManager_, options_.artFolder});
    BuildCoins(canvas);
    BuildCluePanel(canvas);
    templates_->SetAsLastSibling();
    theme_->SetTemplates(letterButton_, inputLine_, letterTile_);
    layout->AddRule([parts = arranged_](const SafeAreaLayout::Frame& frame) { Arrange(parts, frame); });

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
    const Scenes::GameScreenShell::Parts shell{canvas, layout, controllerObject, options_.artFolder};
    if (options_.levelSelect)
        Scenes::GameScreenShell::BuildLevelSelectHandler(shell, options_.assetsFolder);
    Scenes::GameScreenShell::BuildResultsAndMenu(shell);
    // "Replay the tutorial": every step shows again from the next level started.
    Scenes::SettingsScreen::Build(options_.artFolder)->SetTutorialReplay([] { Korvel::WordConnect::TutorialProgress::Reset(); });
    // Last: it hears the controller, the wheel and the level-select handler.
    GameObject* audio = GameObject::Create("Game Screen Audio");
    audio->SetActive(false);
    audio->AddComponent<GameScreenAudio>()->SetWheel(wheel_);
    audio->SetActive(true);
}

}  // namespace

namespace Scenes {

void DemoPortraitScene::Build(Engine::Scene& scene)
{
    const std::filesystem::path assets = Platform::FileSystem::AssetsPath();
    BuildWith(scene, Options{assets / "Art", 0, assets, true});
}

void DemoPortraitScene::BuildWith(Engine::Scene& /*scene*/, const Options& options)
{
    Builder(options).Build();
}

}  // namespace Scenes
