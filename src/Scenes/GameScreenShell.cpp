/*
 * Builds the panels that lie over the game screen and wires them to each other and to the level
 * controller. The builder functions create the popup, the level results, the daily results, the
 * key handling and the confetti under one menu object that stays inactive until its parts are
 * connected. The popup and both results builders also record their rectangles in a shared
 * PanelParts, which a layout rule then uses to move them between portrait and landscape. After
 * that, control runs through button and event subscriptions: leaving by one panel closes the
 * others, and the back key raises the same clicks as a tap. A second entry point creates the level
 * handler and the daily challenge, which the menu looks up, so it has to run before the menu is
 * built.
 */
#include "Scenes/GameScreenShell.h"

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaRect.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "MinigameBase/Runtime/LevelSelect/LevelDatabase.h"
#include "MinigameBase/Runtime/UI/BackKeyHandler.h"
#include "MinigameBase/Runtime/UI/ButtonSound.h"
#include "MinigameBase/Runtime/UI/GamePopupUI.h"
#include "MinigameBase/Runtime/UI/GameUI.h"
#include "MinigameBase/Runtime/UI/KeyShortcut.h"
#include "MinigameBase/Runtime/UI/PauseWhenAway.h"
#include "Platform/Services/TestAdOverlay.h"
#include "Runtime/DailyResultsUI.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Scenes/ScenePalette.h"
#include "Scenes/SettingsScreen.h"
#include "Scenes/StarRow.h"
#include "WordConnect/Demo/Scripts/CelebrationUI.h"
#include "WordConnect/Demo/Scripts/DailyChallenge.h"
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
using Vyn::MinigameBase::UI::ButtonSound;
using Vyn::MinigameBase::UI::GamePopupUI;
using Vyn::MinigameBase::UI::GameUI;
using Vyn::MinigameBase::UI::KeyShortcut;
using Vyn::MinigameBase::UI::PauseWhenAway;
using Vyn::WordConnect::WordConnectManager;
using Korvel::WordConnect::DailyResultsUI;
using Vyn::WordConnect::Demo::CelebrationUI;
using Vyn::WordConnect::Demo::DailyChallenge;
using Vyn::WordConnect::Demo::HintDescriptionUI;
using Vyn::WordConnect::Demo::ResultsUI;
using Vyn::WordConnect::Demo::WordConnectMenuBridge;
using Vyn::WordConnect::Editor::WordConnectLevelSelectHandler;

namespace {

constexpr Color white = ScenePalette::white;
constexpr Color ink = ScenePalette::ink;
constexpr Color accent = ScenePalette::accent;
constexpr Color gold = ScenePalette::gold;
constexpr Color dim = ScenePalette::dim;
// Shared by the sheet itself and by the space that ArrangePanels keeps free for it, so a new size
// here moves the cards as well.
constexpr Vector2 sheetSize{680, 330};
constexpr float panelMargin = 16.0f;

// The object stays active but is transparent and lets touches through, so a panel that covers the
// window does not block the game while it is closed.
CanvasGroup* HiddenGroup(GameObject* object)
{
    auto* group = object->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    return group;
}

// The corner radius is half the height, which gives round ends: a button 96 high gets a radius of
// 48. The face image is made first because the captioned button is built on it.
Button* TextButton(const Widgets& ui, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& caption, Color color)
{
    Image* face = ui.Rounded(ui.Rect(name, parent, anchor, position, size), color, size.y * 0.5f);
    return ButtonSound::AddTo(ui.CaptionedButton(face, caption, 30, white));
}

// The popup's sheet and the results cards (a level's and the daily puzzle's), placed in the safe
// area by the arrangement.
struct PanelParts {
    // The layout rule keeps its own copy of this struct, so the members are Refs that
    // ArrangePanels tests before each use instead of plain pointers.
    Ref<RectTransform> sheet;
    std::vector<Ref<RectTransform>> cardAreas;
};

// Portrait: the sheet along the bottom and the card above it. Landscape: the sheet on the right
// and the card beside it. The card shrinks as a whole where its area is too small for it.
void ArrangePanels(const PanelParts& parts, const SafeAreaLayout::Frame& frame)
{
    // Without the sheet nothing is arranged, the card areas included, since their insets exist to
    // make room for it.
    if (!parts.sheet)
        return;
    const bool landscape = frame.landscape();
    parts.sheet->SetAnchors(landscape ? Vector2{1, 0.5f} : Vector2{0.5f, 0}, landscape ? Vector2{1, 0.5f} : Vector2{0.5f, 0});
    // The position is that of the sheet's centre, so half its size is added to the margin.
    // Portrait: 330 / 2 + 16 = 181 up from the bottom edge. Landscape: 680 / 2 + 16 = 356 in from
    // the right edge.
    parts.sheet->SetAnchoredPosition(landscape ? Vector2{-(sheetSize.x * 0.5f + panelMargin), 0}
                                               : Vector2{0, sheetSize.y * 0.5f + panelMargin});
    for (const auto& area : parts.cardAreas) {
        if (!area)
            continue;
        // Both offsets are set in both orientations, so that a turn of the screen clears the inset
        // of the other one. Portrait keeps 330 + 16 = 346 free at the bottom, landscape 680 + 16 =
        // 696 free at the right.
        area->SetOffsetMin(landscape ? Vector2{0, 0} : Vector2{0, sheetSize.y + panelMargin});
        area->SetOffsetMax(landscape ? Vector2{-(sheetSize.x + panelMargin), 0} : Vector2{0, 0});
    }
}

// A rectangle over the safe area inside a panel that covers the window.
RectTransform* SafeArea(const Widgets& ui, const std::string& name, Transform* parent)
{
    // Backgrounds go on the panel itself and reach the window's edges, while what must stay clear
    // of notches and bars goes into this child.
    RectTransform* rect = ui.Stretch(name, parent);
    rect->gameObject()->AddComponent<SafeAreaRect>();
    return rect;
}

// A sheet, so that on a finish its restart and home buttons stay reachable beside the results card.
GamePopupUI* BuildPopup(const Widgets& ui, Transform* parent, PanelParts& parts)
{
    RectTransform* root = ui.Stretch("Game Popup", parent);
    // The group sits on the root, so the dim and the sheet fade and take touches together.
    CanvasGroup* group = HiddenGroup(root->gameObject());
    ui.Plain(ui.Stretch("Popup Dim", root), dim);

    // The anchor and the empty position are provisional; ArrangePanels sets both as soon as the
    // layout rule runs.
    RectTransform* sheet = ui.Rect("Popup Sheet", SafeArea(ui, "Popup Safe Area", root), {0.5f, 0}, {}, sheetSize);
    parts.sheet = sheet;
    ui.Rounded(sheet, white, 36);
    // Made before the title so that it is drawn beneath it, 3 units to the right and 4 lower (-70
    // against -66).
    RectTransform* backdropRect = ui.Rect("Popup Title Shadow", sheet, {0.5f, 1}, {3, -70}, {620, 78});
    TextLabel* backdrop = ui.Label(backdropRect, GamePopupUI::PausedTitle, 52, ink.WithAlpha(0.25f));
    TextLabel* title = ui.Label(ui.Rect("Popup Title", sheet, {0.5f, 1}, {0, -66}, {620, 78}), GamePopupUI::PausedTitle, 52, ink);

    // A centred row: with resume hidden on a finish the other two stay centred.
    RectTransform* row = ui.Rect("Popup Buttons", sheet, {0.5f, 0}, {0, 80}, {640, 96});
    ui.CentredRow(row, 16);
    // Three buttons and two gaps take 3 * 196 + 2 * 16 = 620 of the row's 640, so a wider button
    // or gap needs a wider row.
    const Vector2 size{196, 96};
    Button* resume = TextButton(ui, "Resume Button", row, Widgets::centre, {}, size, "TIẾP TỤC", accent);
    Button* restart = TextButton(ui, "Restart Button", row, Widgets::centre, {}, size, "CHƠI LẠI", ink);
    Button* home = TextButton(ui, "Home Button", row, Widgets::centre, {}, size, "CHỌN MÀN", ink);
    SettingsScreen::OpenButton(ui, "Menu Settings Button", sheet, {1, 1}, {-56, -56}, 72, ink, white);

    auto* popup = root->gameObject()->AddComponent<GamePopupUI>();
    // The popup gets both labels because the shadow has to carry the same text as the title
    // whenever that changes.
    popup->SetTitles(title, backdrop);
    popup->SetButtons(resume, restart, home);
    popup->SetCanvasGroup(group);
    return popup;
}

// Adds a caption and an amount to the card and returns just the amount, the part that is filled in
// later. The y is measured from the card's top edge to the row's centre, so lower rows have more
// negative values.
TextLabel* ResultRow(const Widgets& ui, Transform* card, const std::string& name, const std::string& caption, float y)
{
    RectTransform* row = ui.Rect(name, card, {0.5f, 1}, {0, y}, {520, 56});
    // The caption covers 0 to 300 of the row and the amount 300 to 520, so the two meet without
    // overlapping. A caption wider than 300 would need the split moved in both rectangles.
    TextLabel* captionLabel = ui.Label(ui.Rect("Caption", row, {0, 0.5f}, {150, 0}, {300, 56}), caption, 28, ink.WithAlpha(0.7f),
                                       FontStyle::Normal);
    captionLabel->SetAlignment(TextAnchor::MiddleLeft);
    TextLabel* value = ui.Label(ui.Rect("Amount", row, {1, 0.5f}, {-110, 0}, {220, 56}), "0", 34, ink);
    value->SetAlignment(TextAnchor::MiddleRight);
    return value;
}

ResultsUI* BuildResults(const Widgets& ui, Transform* parent, PanelParts& parts)
{
    // The component goes on this outer object and the visible panel is a child, so switching the
    // panel off leaves the component's own object active.
    GameObject* root = ui.Stretch("Results", parent)->gameObject();
    RectTransform* full = ui.Stretch("Results Full UI", root->transform());
    CanvasGroup* group = full->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);  // the delayed fade-in must not first show the panel opaque

    RectTransform* cardArea = ui.Stretch("Results Card Area", SafeArea(ui, "Results Safe Area", full));
    // Registers the area with the arrangement; a card area left out of this list would stay full
    // size and lie under the sheet.
    parts.cardAreas.emplace_back(cardArea);
    RectTransform* card = ui.Rect("Results Card", cardArea, Widgets::centre, {}, {620, 760});
    card->gameObject()->AddComponent<ShrinkToFit>();
    ui.Rounded(card, white, 40);
    RectTransform* starRow = ui.Rect("Results Stars", card, {0.5f, 1}, {0, -70}, {260, 80});
    const std::vector<Image*> stars = StarRow::Build(ui, starRow, 64, ink.WithAlpha(0.15f), gold);
    ResultsUI::Texts texts;
    texts.victoryTitle = ui.Label(ui.Rect("Results Title", card, {0.5f, 1}, {0, -150}, {580, 80}), "CHIẾN THẮNG!", 56, accent);
    texts.levelNumber = ui.Label(ui.Rect("Results Level", card, {0.5f, 1}, {0, -208}, {580, 44}), "MÀN 1", 32, ink);
    texts.time = ResultRow(ui, card, "Results Time", "Thời gian", -272);
    texts.score = ResultRow(ui, card, "Results Words", "Điểm từ", -334);
    texts.streakScore = ResultRow(ui, card, "Results Streak", "Chuỗi đúng", -396);
    texts.timeScore = ResultRow(ui, card, "Results Time Bonus", "Thưởng thời gian", -458);
    // The line lies between the last part and the total: the bonus row ends at -458 - 28 = -486
    // and the total begins at -544 + 28 = -516. Rows added above it mean moving both the line and
    // the total.
    RectTransform* line = ui.Rect("Results Rule", card, {0.5f, 1}, {0, -500}, {520, 4});
    // Pure decoration, so it must not catch touches.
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

// Takes the column's left edge and turns it into the centre that the rectangle needs: x 70 and
// width 250 give a centre of 195. The text starts empty and is kept to one line.
TextLabel* BoardLabel(const Widgets& ui, Transform* row, const std::string& name, float x, float width, TextAnchor alignment)
{
    TextLabel* label = ui.Label(ui.Rect(name, row, {0, 0.5f}, {x + width * 0.5f, 0}, {width, 42}), "", 24, ink, FontStyle::Normal);
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(false);
    label->SetOverflowMode(TextOverflow::Ellipsis);  // a name may be long
    return label;
}

// One line of the leaderboard: rank, name, score and time, on a gold band when it is the player's.
DailyResultsUI::BoardRow BoardRow(const Widgets& ui, Transform* card, int index)
{
    constexpr float rowHeight = 46;
    // Rows are 42 high at a pitch of 46, which leaves gaps of 4. The fifth row, index 4, is
    // centred at -470 - 184 = -654 and ends at -675, still inside the card's height of 720.
    RectTransform* rect = ui.Rect("Daily Board Row " + std::to_string(index + 1), card, {0.5f, 1}, {0, -470 - rowHeight * index}, {540, 42});
    DailyResultsUI::BoardRow row;
    row.row = rect->gameObject();
    // Made before the labels so that the band lies behind the text.
    row.highlight = ui.Rounded(ui.Stretch("Own Result", rect), gold.WithAlpha(0.45f), 14);
    row.highlight->SetRaycastTarget(false);
    // The columns span 8 to 60, 70 to 320, 326 to 436 and 444 to 532 of the 540 available, so
    // widening one means shifting those to its right.
    row.rank = BoardLabel(ui, rect, "Rank", 8, 52, TextAnchor::MiddleCenter);
    row.name = BoardLabel(ui, rect, "Name", 70, 250, TextAnchor::MiddleLeft);
    row.score = BoardLabel(ui, rect, "Score", 326, 110, TextAnchor::MiddleRight);
    row.time = BoardLabel(ui, rect, "Time", 444, 88, TextAnchor::MiddleRight);
    // Rows start hidden, so places without a result leave no empty line on the card.
    rect->gameObject()->SetActive(false);
    return row;
}

// The daily puzzle's card where a level's results card stands: the day, score, time and streak,
// then the day's leaderboard.
DailyResultsUI* BuildDailyResults(const Widgets& ui, Transform* parent, PanelParts& parts)
{
    // Has the same outer object and inner panel as the level results, but no button of its own:
    // the player leaves it through the popup's restart and home buttons, which BuildResultsAndMenu
    // connects to Hide.
    GameObject* root = ui.Stretch("Daily Results", parent)->gameObject();
    RectTransform* full = ui.Stretch("Daily Results Full UI", root->transform());
    CanvasGroup* group = HiddenGroup(full->gameObject());
    RectTransform* cardArea = ui.Stretch("Daily Results Card Area", SafeArea(ui, "Daily Results Safe Area", full));
    parts.cardAreas.emplace_back(cardArea);
    RectTransform* card = ui.Rect("Daily Results Card", cardArea, Widgets::centre, {}, {620, 720});
    card->gameObject()->AddComponent<ShrinkToFit>();
    ui.Rounded(card, white, 40);
    ui.Label(ui.Rect("Daily Results Title", card, {0.5f, 1}, {0, -62}, {580, 70}), "THỬ THÁCH HẰNG NGÀY", 44, accent);
    DailyResultsUI::Texts texts;
    texts.date = ui.Label(ui.Rect("Daily Results Date", card, {0.5f, 1}, {0, -116}, {580, 44}), "", 30, ink);
    texts.score = ResultRow(ui, card, "Daily Results Score", "Tổng điểm", -176);
    texts.time = ResultRow(ui, card, "Daily Results Time", "Thời gian", -232);
    texts.streak = ResultRow(ui, card, "Daily Results Streak", "Chuỗi ngày", -288);
    RectTransform* line = ui.Rect("Daily Results Rule", card, {0.5f, 1}, {0, -326}, {520, 4});
    ui.Rounded(line, ink.WithAlpha(0.15f), 2)->SetRaycastTarget(false);
    ui.Label(ui.Rect("Daily Board Title", card, {0.5f, 1}, {0, -360}, {520, 40}), "BẢNG XẾP HẠNG", 26, ink);
    // A wrapping text between the heading and the rows. It spans -378 to -442 and the first row
    // begins at -449, so it has room for its 64 units of height and no more.
    texts.boardLine = ui.Label(ui.Rect("Daily Board Line", card, {0.5f, 1}, {0, -410}, {540, 64}), "", 22, ink, FontStyle::Normal);
    texts.boardLine->SetEnableWordWrapping(true);
    std::vector<DailyResultsUI::BoardRow> rows;
    // Five rows are what fits: a sixth would be centred at -700 and end at -721, past the card's
    // edge at -720.
    for (int i = 0; i < 5; ++i)
        rows.push_back(BoardRow(ui, card, i));

    auto* results = root->AddComponent<DailyResultsUI>();
    results->SetPanel(full->gameObject(), group);
    results->SetTexts(texts);
    results->SetBoardRows(rows);
    return results;
}

// Confetti from the grid, over the results panel and the menu.
void BuildCelebration(const Widgets& ui, const GameScreenShell::Parts& parts, Transform* parent)
{
    RectTransform* particle = ui.Rect("Confetti", parent, Widgets::centre, {}, {18, 12});
    // The piece itself stays invisible; it is handed to the celebration as the image to work from.
    particle->gameObject()->SetActive(false);
    Image* image = ui.Rounded(particle, white, 3);
    image->SetRaycastTarget(false);
    // Stretched over the whole menu and added after the panels, which puts the confetti in front
    // of them.
    RectTransform* layer = ui.Stretch("Celebration", parent);
    auto* celebration = layer->gameObject()->AddComponent<CelebrationUI>();
    // The grid is found by name as a direct child of the layout's content. The cast is unchecked,
    // so an object of that name must have a RectTransform; a missing one is passed on as null.
    celebration->SetParts(layer, image, static_cast<RectTransform*>(parts.layout->Content()->Find("Grid Scroll View")));
    celebration->SetPalette({gold, accent, {0.98f, 0.45f, 0.62f, 1.0f}, {0.45f, 0.85f, 0.95f, 1.0f}, {0.55f, 0.9f, 0.5f, 1.0f}, white});
}

// Escape and Back: the panel on top closes (the test advertisement as its close button does, the
// account card, the clue, the results or the menu), else the level in play pauses; on the level
// select nothing happens.
void BuildBackKey(GameObject* menu, GamePopupUI* popup, ResultsUI* results, GameUI* gameUI, WordConnectManager* controller)
{
    // A step returns true when it has used the key press and false to leave it to the next one.
    // The steps are therefore added from the topmost panel down to the game itself, and a new
    // panel belongs at its place in that order.
    auto* back = menu->AddComponent<BackKeyHandler>();
    back->AddStep([] {
        // Looked up at the time of the key press, not captured, because the overlay need not exist
        // when the menu is built.
        auto* ad = FindFirstObjectByType<Platform::Services::TestAdOverlay>();
        if (!ad)
            return false;
        ad->Close();
        return true;
    });
    back->AddStep([] {
        auto* account = FindFirstObjectByType<Korvel::WordConnect::KorvelAccountPanel>();
        // The account component can exist while its card is closed, so the card's container
        // decides whether there is anything to close.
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
        // An active panel that is not yet interactable, as during a delayed fade-in, does not
        // count as shown, so the key cannot leave the results before a tap could.
        const bool resultsShown = resultsRef && resultsRef->Panel()->activeSelf() &&
                                  resultsRef->Panel()->GetComponent<CanvasGroup>()->interactable();
        const bool menuShown = popupRef && popupRef->Group()->interactable();
        if (!resultsShown && !menuShown)
            return false;
        // A visible resume button tells a pause from a finish. Paused: the key resumes the level.
        // Finished, with resume hidden, or with just the results showing: the key goes home.
        // Raising the click runs the same subscribers as a tap, including those that close the
        // results panels.
        const bool paused = menuShown && popupRef->ResumeButton()->gameObject()->activeSelf();
        (paused ? popupRef->ResumeButton() : popupRef->HomeButton())->onClick().Raise();
        return true;
    });
    const Ref<GameUI> gameRef(gameUI);
    const Ref<WordConnectManager> controllerRef(controller);
    back->AddStep([gameRef, controllerRef] {
        auto* handler = FindFirstObjectByType<Vyn::MinigameBase::LevelSelect::LevelSelectHandlerBase>();
        // Pausing needs a running level that is not paused yet and no level selection in front of
        // it. A missing handler counts as no selection showing, so it does not prevent the pause.
        if (!gameRef || !controllerRef || !controllerRef->IsGameActive() || controllerRef->IsPaused() ||
            (handler && handler->IsLevelSelectionVisible()))
            return false;
        gameRef->PauseGame();
        return true;
    });
}

}  // namespace

// Runs in three stages: build the panels inside an inactive menu, subscribe them to each other,
// then add the components that react to keys and to leaving the game. The controller object must
// already carry its WordConnectManager, because the back key captures it here.
void GameScreenShell::BuildResultsAndMenu(const Parts& parts)
{
    const Widgets ui(parts.artFolder);
    parts.controllerObject->AddComponent<WordConnectMenuBridge>();
    GameObject* menu = ui.Stretch("Game Menu", parts.canvas)->gameObject();
    menu->SetActive(false);  // wakes once every part is wired
    PanelParts panels;
    GamePopupUI* popup = BuildPopup(ui, menu->transform(), panels);
    ResultsUI* results = BuildResults(ui, menu->transform(), panels);
    DailyResultsUI* daily = BuildDailyResults(ui, menu->transform(), panels);
    // The rule captures the panels by value, so it has to be added after the three builders have
    // filled them in. A panel built later would be missing from its copy.
    parts.layout->AddRule([panels](const SafeAreaLayout::Frame& frame) { ArrangePanels(panels, frame); });
    // Found only if the level handler was built and activated before. Otherwise the menu still
    // works, but nothing opens the daily card.
    if (auto* challenge = FindFirstObjectByType<DailyChallenge>())
        challenge->Finished.Subscribe(daily, &DailyResultsUI::Show);

    // Leaving a finished level by either panel closes the other one too.
    results->NextLevelButton()->onClick().Subscribe(popup, [popup] { popup->Show(false); });
    // Shared by restart and home, which can also be pressed during a pause, when no results are
    // open. The check keeps a fade-out from starting on a panel that is already off.
    const Delegate<> closeResults(results, [results] {
        if (results->Panel()->activeSelf())
            results->FadeOutUI();
    });
    popup->RestartButtonPressed.Subscribe(closeResults);
    popup->HomeButtonPressed.Subscribe(closeResults);
    popup->RestartButtonPressed.Subscribe(daily, &DailyResultsUI::Hide);
    popup->HomeButtonPressed.Subscribe(daily, &DailyResultsUI::Hide);

    // The bar may lack a pause button; GameUI then receives null and the rest of the menu is built
    // as usual.
    Transform* pause = parts.layout->Content()->Find("Top Bar/Pause Button");
    auto* gameUI = menu->AddComponent<GameUI>();
    gameUI->SetParts(popup, pause ? pause->gameObject()->GetComponent<Button>() : nullptr, parts.controllerObject);
    menu->AddComponent<PauseWhenAway>()->SetParts(gameUI, parts.controllerObject);
    // Enter on either part of the keyboard stands for the next level button.
    menu->AddComponent<KeyShortcut>()->SetParts(results->NextLevelButton(), {KeyCode::Return, KeyCode::KeypadEnter});
    BuildBackKey(menu, popup, results, gameUI, parts.controllerObject->GetComponent<WordConnectManager>());
    // Comes after the panels because siblings added later are drawn on top.
    BuildCelebration(ui, parts, menu->transform());
    menu->SetActive(true);
}

// Creates the handler and the daily challenge on one inactive object, gives them their levels,
// names and database, and wakes them at the end. Activating earlier would let them wake without
// their data. The returned object is already active.
GameObject* GameScreenShell::BuildLevelSelectHandler(const Parts& parts, const std::filesystem::path& assetsFolder)
{
    GameObject* object = GameObject::Create("Level Select Handler");
    object->SetActive(false);
    auto* handler = object->AddComponent<WordConnectLevelSelectHandler>();
    auto* challenge = object->AddComponent<DailyChallenge>();
    challenge->SetParts(handler, assetsFolder);
    auto database = std::make_shared<Vyn::MinigameBase::LevelSelect::LevelDatabase>();
    Vyn::WordConnect::AssetLibrary library(assetsFolder);
    // The database's level count bounds both the levels loaded and the chapter names, so the two
    // lists cover the same range of levels.
    handler->SetConfigurations(library.LoadPlayableLevels(database->LevelCount()));
    handler->SetChapterNames(Vyn::WordConnect::ChapterFile::NamesByLevel(library.LoadChapters(), database->LevelCount()));
    // The move comes last because it empties the local pointer, and the two calls above still read
    // the level count through it.
    handler->SetLevelDatabase(std::move(database));

    // The top bar names the level the handler started.
    if (Transform* title = parts.layout->Content()->Find("Top Bar/Level Title")) {
        // Held as a Ref and tested on each start, since the subscription may outlast the label.
        const Ref<TextLabel> titleRef(title->gameObject()->GetComponent<TextLabel>());
        parts.controllerObject->GetComponent<WordConnectManager>()->Started.Subscribe(handler, [titleRef, handler, challenge] {
            // A level number above zero names an ordinary level, so level 7 shows "MÀN 7". Without
            // one, the daily puzzle supplies its own title; if neither applies, the old text
            // stays.
            if (titleRef && handler->CurrentLevel() > 0)
                titleRef->SetText("MÀN " + std::to_string(handler->CurrentLevel()));
            else if (titleRef && handler->IsDailyLevel())
                titleRef->SetText(challenge->PlayingTitle());
        });
    }
    object->SetActive(true);
    return object;
}

}  // namespace Scenes
