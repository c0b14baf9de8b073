#include "Scenes/GameScreenShell.h"

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/SafeAreaRect.h"
#include "Engine/UI/ShrinkToFit.h"
#include "MinigameBase/Runtime/LevelSelect/LevelDatabase.h"
#include "MinigameBase/Runtime/UI/BackKeyHandler.h"
#include "MinigameBase/Runtime/UI/GamePopupUI.h"
#include "MinigameBase/Runtime/UI/GameUI.h"
#include "MinigameBase/Runtime/UI/KeyShortcut.h"
#include "MinigameBase/Runtime/UI/PauseWhenAway.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Scenes/SceneWidgets.h"
#include "Scenes/SettingsScreen.h"
#include "WordConnect/Demo/Scripts/CelebrationUI.h"
#include "WordConnect/Demo/Scripts/HintDescriptionUI.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"
#include "WordConnect/Demo/Scripts/WordConnectMenuBridge.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/ChapterFile.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Scenes {

using namespace Engine;
using Vyn::MinigameBase::UI::BackKeyHandler;
using Vyn::MinigameBase::UI::GamePopupUI;
using Vyn::MinigameBase::UI::GameUI;
using Vyn::MinigameBase::UI::KeyShortcut;
using Vyn::MinigameBase::UI::PauseWhenAway;
using Vyn::WordConnect::WordConnectManager;
using Vyn::WordConnect::Demo::CelebrationUI;
using Vyn::WordConnect::Demo::HintDescriptionUI;
using Vyn::WordConnect::Demo::ResultsUI;
using Vyn::WordConnect::Demo::WordConnectMenuBridge;
using Vyn::WordConnect::Editor::WordConnectLevelSelectHandler;

namespace {

constexpr Color white = SceneWidgets::white;
constexpr Color ink = SceneWidgets::ink;
// Deep enough for white captions on it and for it to read on the white cards.
constexpr Color accent{0.72f, 0.33f, 0.06f, 1.0f};
constexpr Color gold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color dim{0.05f, 0.02f, 0.12f, 0.72f};
constexpr Vector2 sheetSize{680, 330};
constexpr float panelMargin = 16.0f;

CanvasGroup* HiddenGroup(GameObject* object)
{
    auto* group = object->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    return group;
}

Button* TextButton(const SceneWidgets& ui, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& caption, Color color)
{
    RectTransform* rect = ui.Rect(name, parent, anchor, position, size);
    Button* button = ui.MakeButton(rect, ui.Rounded(rect, color, size.y * 0.5f));
    ui.Label(ui.Stretch("Caption", rect), caption, 30, white);
    return button;
}

// The popup's sheet and the results card, placed in the safe area by the arrangement.
struct PanelParts {
    Ref<RectTransform> sheet;
    Ref<RectTransform> cardArea;
};

// Portrait: the sheet along the bottom and the card above it. Landscape: the sheet on the right
// and the card beside it. The card shrinks as a whole where its area is too small for it.
void ArrangePanels(const PanelParts& parts, const SafeAreaLayout::Frame& frame)
{
    if (!parts.sheet || !parts.cardArea)
        return;
    if (frame.landscape()) {
        parts.sheet->SetAnchors({1, 0.5f}, {1, 0.5f});
        parts.sheet->SetAnchoredPosition({-(sheetSize.x * 0.5f + panelMargin), 0});
        parts.cardArea->SetOffsetMin({0, 0});
        parts.cardArea->SetOffsetMax({-(sheetSize.x + panelMargin), 0});
    } else {
        parts.sheet->SetAnchors({0.5f, 0}, {0.5f, 0});
        parts.sheet->SetAnchoredPosition({0, sheetSize.y * 0.5f + panelMargin});
        parts.cardArea->SetOffsetMin({0, sheetSize.y + panelMargin});
        parts.cardArea->SetOffsetMax({0, 0});
    }
}

// A rectangle over the safe area inside a panel that covers the window.
RectTransform* SafeArea(const SceneWidgets& ui, const std::string& name, Transform* parent)
{
    RectTransform* rect = ui.Stretch(name, parent);
    rect->gameObject()->AddComponent<SafeAreaRect>();
    return rect;
}

// A sheet, so that on a finish its restart and home buttons stay reachable beside the results card.
GamePopupUI* BuildPopup(const SceneWidgets& ui, Transform* parent, PanelParts& parts)
{
    RectTransform* root = ui.Stretch("Game Popup", parent);
    CanvasGroup* group = HiddenGroup(root->gameObject());
    ui.Stretch("Popup Dim", root)->gameObject()->AddComponent<Image>()->SetColor(dim);

    RectTransform* sheet = ui.Rect("Popup Sheet", SafeArea(ui, "Popup Safe Area", root), {0.5f, 0}, {}, sheetSize);
    parts.sheet = sheet;
    ui.Rounded(sheet, white, 36);
    RectTransform* backdropRect = ui.Rect("Popup Title Shadow", sheet, {0.5f, 1}, {3, -70}, {620, 78});
    TextLabel* backdrop = ui.Label(backdropRect, GamePopupUI::PausedTitle, 52, ink.WithAlpha(0.25f));
    TextLabel* title = ui.Label(ui.Rect("Popup Title", sheet, {0.5f, 1}, {0, -66}, {620, 78}), GamePopupUI::PausedTitle, 52, ink);

    // A centred row: with resume hidden on a finish the other two stay centred.
    RectTransform* row = ui.Rect("Popup Buttons", sheet, {0.5f, 0}, {0, 80}, {640, 96});
    ui.CentredRow(row, 16);
    const Vector2 size{196, 96};
    Button* resume = TextButton(ui, "Resume Button", row, SceneWidgets::centre, {}, size, "TIẾP TỤC", accent);
    Button* restart = TextButton(ui, "Restart Button", row, SceneWidgets::centre, {}, size, "CHƠI LẠI", ink);
    Button* home = TextButton(ui, "Home Button", row, SceneWidgets::centre, {}, size, "CHỌN MÀN", ink);
    SettingsScreen::OpenButton(ui, "Menu Settings Button", sheet, {1, 1}, {-56, -56}, 72, ink, white);

    auto* popup = root->gameObject()->AddComponent<GamePopupUI>();
    popup->SetTitles(title, backdrop);
    popup->SetButtons(resume, restart, home);
    popup->SetCanvasGroup(group);
    return popup;
}

TextLabel* ResultRow(const SceneWidgets& ui, Transform* card, const std::string& name, const std::string& caption, float y)
{
    RectTransform* row = ui.Rect(name, card, {0.5f, 1}, {0, y}, {520, 56});
    TextLabel* captionLabel = ui.Label(ui.Rect("Caption", row, {0, 0.5f}, {150, 0}, {300, 56}), caption, 28, ink.WithAlpha(0.7f),
                                       FontStyle::Normal);
    captionLabel->SetAlignment(TextAnchor::MiddleLeft);
    TextLabel* value = ui.Label(ui.Rect("Amount", row, {1, 0.5f}, {-110, 0}, {220, 56}), "0", 34, ink);
    value->SetAlignment(TextAnchor::MiddleRight);
    return value;
}

ResultsUI* BuildResults(const SceneWidgets& ui, Transform* parent, PanelParts& parts)
{
    GameObject* root = ui.Stretch("Results", parent)->gameObject();
    RectTransform* full = ui.Stretch("Results Full UI", root->transform());
    CanvasGroup* group = full->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);  // the delayed fade-in must not first show the panel opaque

    RectTransform* cardArea = ui.Stretch("Results Card Area", SafeArea(ui, "Results Safe Area", full));
    parts.cardArea = cardArea;
    RectTransform* card = ui.Rect("Results Card", cardArea, SceneWidgets::centre, {}, {620, 760});
    card->gameObject()->AddComponent<ShrinkToFit>();
    ui.Rounded(card, white, 40);
    const std::vector<Image*> stars = ui.StarRow(ui.Rect("Results Stars", card, {0.5f, 1}, {0, -70}, {260, 80}), 64, ink.WithAlpha(0.15f), gold);
    ResultsUI::Texts texts;
    texts.victoryTitle = ui.Label(ui.Rect("Results Title", card, {0.5f, 1}, {0, -150}, {580, 80}), "CHIẾN THẮNG!", 56, accent);
    texts.levelNumber = ui.Label(ui.Rect("Results Level", card, {0.5f, 1}, {0, -208}, {580, 44}), "MÀN 1", 32, ink);
    texts.time = ResultRow(ui, card, "Results Time", "Thời gian", -272);
    texts.score = ResultRow(ui, card, "Results Words", "Điểm từ", -334);
    texts.streakScore = ResultRow(ui, card, "Results Streak", "Chuỗi đúng", -396);
    texts.timeScore = ResultRow(ui, card, "Results Time Bonus", "Thưởng thời gian", -458);
    RectTransform* line = ui.Rect("Results Rule", card, {0.5f, 1}, {0, -500}, {520, 4});
    ui.Rounded(line, ink.WithAlpha(0.15f), 2)->SetRaycastTarget(false);
    texts.totalScore = ResultRow(ui, card, "Results Total", "Tổng điểm", -544);
    Button* next = TextButton(ui, "Next Level Button", card, {0.5f, 0}, {0, 90}, {380, 100}, "MÀN TIẾP", accent);

    auto* results = root->AddComponent<ResultsUI>();
    results->SetPanel(full->gameObject(), group);
    results->SetTexts(texts);
    results->SetNextLevelButton(next);
    results->SetStars(stars);
    results->SetReveal(true, false);
    return results;
}

// Confetti from the grid, over the results panel and the menu.
void BuildCelebration(const SceneWidgets& ui, const GameScreenShell::Parts& parts, Transform* parent)
{
    RectTransform* particle = ui.Rect("Confetti", parent, SceneWidgets::centre, {}, {18, 12});
    particle->gameObject()->SetActive(false);
    Image* image = ui.Rounded(particle, white, 3);
    image->SetRaycastTarget(false);
    RectTransform* layer = ui.Stretch("Celebration", parent);
    auto* celebration = layer->gameObject()->AddComponent<CelebrationUI>();
    celebration->SetParts(layer, image, static_cast<RectTransform*>(parts.layout->Content()->Find("Grid Scroll View")));
    celebration->SetPalette({gold, accent, {0.98f, 0.45f, 0.62f, 1.0f}, {0.45f, 0.85f, 0.95f, 1.0f}, {0.55f, 0.9f, 0.5f, 1.0f}, white});
}

// Escape and Back: the panel on top closes (the account card, the clue, the results or the menu),
// else the level in play pauses; on the level select nothing happens.
void BuildBackKey(GameObject* menu, GamePopupUI* popup, ResultsUI* results, GameUI* gameUI, WordConnectManager* controller)
{
    auto* back = menu->AddComponent<BackKeyHandler>();
    back->AddStep([] {
        auto* account = FindFirstObjectByType<Korvel::WordConnect::KorvelAccountPanel>();
        if (!account || !account->modalContainer() || !account->modalContainer()->activeInHierarchy())
            return false;
        account->ToggleModal(false);
        return true;
    });
    back->AddStep([] {
        auto* clue = FindFirstObjectByType<HintDescriptionUI>();
        if (!clue || !clue->IsOpen())
            return false;
        clue->DisableUI();
        return true;
    });
    const Ref<GamePopupUI> popupRef(popup);
    const Ref<ResultsUI> resultsRef(results);
    // From the results of a finished level, as from the menu's home button, to the level select.
    back->AddStep([popupRef, resultsRef] {
        const bool resultsShown = resultsRef && resultsRef->Panel()->activeSelf() &&
                                  resultsRef->Panel()->GetComponent<CanvasGroup>()->interactable();
        const bool menuShown = popupRef && popupRef->Group()->interactable();
        if (!resultsShown && !menuShown)
            return false;
        const bool paused = menuShown && popupRef->ResumeButton()->gameObject()->activeSelf();
        (paused ? popupRef->ResumeButton() : popupRef->HomeButton())->onClick().Raise();
        return true;
    });
    const Ref<GameUI> gameRef(gameUI);
    const Ref<WordConnectManager> controllerRef(controller);
    back->AddStep([gameRef, controllerRef] {
        auto* handler = FindFirstObjectByType<Vyn::MinigameBase::LevelSelect::LevelSelectHandlerBase>();
        if (!gameRef || !controllerRef || !controllerRef->IsGameActive() || controllerRef->IsPaused() ||
            (handler && handler->IsLevelSelectionVisible()))
            return false;
        gameRef->PauseGame();
        return true;
    });
}

}  // namespace

void GameScreenShell::BuildResultsAndMenu(const Parts& parts)
{
    const SceneWidgets ui(parts.artFolder);
    parts.controllerObject->AddComponent<WordConnectMenuBridge>();
    GameObject* menu = ui.Stretch("Game Menu", parts.canvas)->gameObject();
    menu->SetActive(false);  // wakes once every part is wired
    PanelParts panels;
    GamePopupUI* popup = BuildPopup(ui, menu->transform(), panels);
    ResultsUI* results = BuildResults(ui, menu->transform(), panels);
    parts.layout->AddRule([panels](const SafeAreaLayout::Frame& frame) { ArrangePanels(panels, frame); });

    // Leaving a finished level by either panel closes the other one too.
    results->NextLevelButton()->onClick().Subscribe(popup, [popup] { popup->Show(false); });
    const Delegate<> closeResults(results, [results] {
        if (results->Panel()->activeSelf())
            results->FadeOutUI();
    });
    popup->RestartButtonPressed.Subscribe(closeResults);
    popup->HomeButtonPressed.Subscribe(closeResults);

    Transform* pause = parts.layout->Content()->Find("Top Bar/Pause Button");
    auto* gameUI = menu->AddComponent<GameUI>();
    gameUI->SetParts(popup, pause ? pause->gameObject()->GetComponent<Button>() : nullptr, parts.controllerObject);
    menu->AddComponent<PauseWhenAway>()->SetParts(gameUI, parts.controllerObject);
    menu->AddComponent<KeyShortcut>()->SetParts(results->NextLevelButton(), {KeyCode::Return, KeyCode::KeypadEnter});
    BuildBackKey(menu, popup, results, gameUI, parts.controllerObject->GetComponent<WordConnectManager>());
    BuildCelebration(ui, parts, menu->transform());
    menu->SetActive(true);
}

GameObject* GameScreenShell::BuildLevelSelectHandler(const Parts& parts, const std::filesystem::path& assetsFolder)
{
    GameObject* object = GameObject::Create("Level Select Handler");
    object->SetActive(false);
    auto* handler = object->AddComponent<WordConnectLevelSelectHandler>();
    auto database = std::make_shared<Vyn::MinigameBase::LevelSelect::LevelDatabase>();
    Vyn::WordConnect::AssetLibrary library(assetsFolder);
    handler->SetConfigurations(library.LoadPlayableLevels(database->LevelCount()));
    handler->SetChapterNames(Vyn::WordConnect::ChapterFile::NamesByLevel(library.LoadChapters(), database->LevelCount()));
    handler->SetLevelDatabase(std::move(database));

    // The top bar names the level the handler started.
    if (Transform* title = parts.layout->Content()->Find("Top Bar/Level Title")) {
        const Ref<TextLabel> titleRef(title->gameObject()->GetComponent<TextLabel>());
        parts.controllerObject->GetComponent<WordConnectManager>()->Started.Subscribe(handler, [titleRef, handler] {
            if (titleRef && handler->CurrentLevel() > 0)
                titleRef->SetText("MÀN " + std::to_string(handler->CurrentLevel()));
        });
    }
    object->SetActive(true);
    return object;
}

}  // namespace Scenes
