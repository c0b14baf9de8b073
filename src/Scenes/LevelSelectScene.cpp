#include "Scenes/LevelSelectScene.h"

#include "Scenes/CoinWidgets.h"
#include "Scenes/ScenePalette.h"
#include "Scenes/SettingsScreen.h"
#include "Scenes/StarRow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/ShapeSprites.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/LevelSelect/StorageNotice.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectKeyboard.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageDotUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageSelectorUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/Pagination.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PaginationUI.h"
#include "MinigameBase/Runtime/UI/ButtonSound.h"
#include "Platform/FileSystem.h"
#include "WordConnect/Demo/Scripts/DailyChallengeEntry.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Engine;
using namespace Vyn::MinigameBase::LevelSelect;
using namespace Vyn::MinigameBase::LevelSelect::PaginationManagement;
using Vyn::MinigameBase::GameSound;
using Vyn::MinigameBase::UI::ButtonSound;
using Vyn::WordConnect::Demo::DailyChallengeEntry;

namespace {

constexpr Vector2 centre = Widgets::centre;
constexpr Vector2 cellSize{180.0f, 150.0f};
constexpr Vector2 cellSpacing{24.0f, 22.0f};
constexpr Vector2 chapterTagSize{168.0f, 32.0f};
constexpr int levelsPerPage = 15;
constexpr int portraitColumns = 3;
constexpr int landscapeColumns = 5;
constexpr float arrowX = 250.0f;

// The title and subtitle above the buttons, the arrows and page dots below them: lower bands in
// landscape, where the height is short. The daily puzzle's entry lies below the subtitle in
// portrait, where the levels begin below it; on a portrait screen too low for both it takes the
// subtitle's place. In landscape it sits in the title band, in the corner below the account button.
// The storage notice, while shown, has a band of its own just above the arrows; the buttons' area
// ends above it. Each figure is a distance from the band's edge of the safe area.
struct Bands {
    float title;     // the title's middle
    float subtitle;  // the subtitle's middle; none when 0
    float entryTop;  // the daily entry's top edge in portrait
    float levels;    // where the level buttons' area begins
    float controls;  // the height of the band of the arrows and page dots
    float notice;    // the storage notice's bottom edge
};
constexpr Vector2 noticeSize{660.0f, 56.0f};
// Clear of the tabs across the bottom edges of the last row's buttons.
constexpr float noticeGap = 6.0f;
constexpr Vector2 portraitEntrySize{560.0f, 80.0f};
constexpr Bands tallPortraitBands{107.0f, 160.0f, 184.0f, 184.0f + portraitEntrySize.y + 4.0f, 200.0f, 148.0f};
constexpr Bands portraitBands{107.0f, 0.0f, 156.0f, 156.0f + portraitEntrySize.y + 4.0f, 200.0f, 148.0f};
// A safe area this high holds the tall bands and a page of buttons at full size.
constexpr float tallPortraitHeight = 1360.0f;
constexpr Bands landscapeBands{67.0f, 130.0f, 0.0f, 170.0f, 110.0f, 114.0f};
constexpr Vector2 landscapeEntrySize{420.0f, 80.0f};
constexpr Vector2 landscapeEntryCorner{20.0f, 72.0f};  // from the safe area's top right
constexpr Vector2 dailyBadgeSize{150.0f, 30.0f};

const Bands& BandsFor(const Engine::SafeAreaLayout::Frame& frame)
{
    if (frame.landscape())
        return landscapeBands;
    return frame.size.y >= tallPortraitHeight ? tallPortraitBands : portraitBands;
}
constexpr Color white = Scenes::ScenePalette::white;
constexpr Color ink = Scenes::ScenePalette::ink;
constexpr Color gold = Scenes::ScenePalette::gold;
constexpr Color emptyStar{0.23f, 0.16f, 0.42f, 0.18f};
constexpr Color unavailableInk{0.75f, 0.22f, 0.22f, 1.0f};
constexpr Color resumeColor{0.95f, 0.6f, 0.29f, 1.0f};
constexpr Color backgroundTop{0.17f, 0.11f, 0.35f, 1.0f};
// Deep enough at the bottom for the page dots and arrows to stand out.
constexpr Color backgroundBottom{0.40f, 0.18f, 0.52f, 1.0f};
constexpr Color noticeBackground{0.55f, 0.12f, 0.16f, 0.92f};

class Builder {
public:
    explicit Builder(const Scenes::LevelSelectScene::Options& options) : ui_(options.artFolder) {}

    void Build();

private:
    void BuildBackground(Transform* canvas) const;
    LevelButton* BuildLevelButtonTemplate(Transform* templates) const;
    GameObject* BuildFocusRing(RectTransform* button) const;
    GameObject* BuildResumableMark(RectTransform* button) const;
    Button* BuildArrow(const std::string& name, Transform* canvas, float x, float rotation) const;
    PageSelectorUI* BuildPageSelector(Transform* canvas, Transform* templates) const;
    StorageNotice* BuildStorageNotice(GameObject* canvasObject, Transform* safeArea) const;
    struct DailyEntryParts {
        DailyChallengeEntry* entry;
        GameObject* focusRing;
    };
    DailyEntryParts BuildDailyEntry(Transform* safeArea) const;

    Widgets ui_;
};

void Builder::BuildBackground(Transform* canvas) const
{
    ui_.Plain(ui_.Stretch("Background", canvas), backgroundTop);  // nothing of the game below takes the pointer
    ui_.VerticalGradient(ui_.Stretch("Background Gradient", canvas), backgroundBottom);
}

LevelButton* Builder::BuildLevelButtonTemplate(Transform* templates) const
{
    RectTransform* root = ui_.Rect("Level Button", templates, centre, {}, cellSize);
    Image* face = ui_.Rounded(root, white, 30);
    Button* button = ButtonSound::AddTo(ui_.MakeButton(root, face));
    TextLabel* number = ui_.Label(ui_.Rect("Number", root, {0.5f, 1}, {0, -52}, {160, 80}), "1", 56, ink);

    RectTransform* starsParent = ui_.Rect("Stars", root, {0.5f, 0}, {0, 34}, {150, 44});
    const std::vector<Image*> stars = Scenes::StarRow::Build(ui_, starsParent, 42, emptyStar, gold);
    Image* lock = ui_.Art("Lock.svg", ui_.Rect("Lock", root, {0.5f, 0}, {0, 36}, {46, 46}), ink.WithAlpha(0.55f));
    lock->gameObject()->SetActive(false);
    // A level the game cannot play (its file is missing or was refused).
    TextLabel* unavailable = ui_.Label(ui_.Rect("Unavailable", root, {0.5f, 0}, {0, 34}, {160, 40}), "CHƯA CÓ", 24, unavailableInk);
    unavailable->gameObject()->SetActive(false);

    // The chapter's name on a tab across the button's top edge, over the gap to the row above.
    RectTransform* tag = ui_.Rect("Chapter Tag", root, {0.5f, 1}, {0, -2}, chapterTagSize);
    ui_.Rounded(tag, gold, chapterTagSize.y * 0.5f);
    TextLabel* chapter = ui_.Label(ui_.Rect("Chapter Name", tag, centre, {}, chapterTagSize), "", 20, ink);
    tag->gameObject()->SetActive(false);

    auto* levelButton = root->gameObject()->AddComponent<LevelButton>();
    levelButton->SetParts(number, starsParent->gameObject(), stars, lock, button);
    levelButton->SetUnavailableMark(unavailable->gameObject());
    levelButton->SetResumableMark(BuildResumableMark(root));
    levelButton->SetFocusMark(BuildFocusRing(root));
    levelButton->SetChapterTag(tag->gameObject(), chapter);
    return levelButton;
}

// The keyboard's focus: a gold rim just outside the button.
GameObject* Builder::BuildFocusRing(RectTransform* button) const
{
    RectTransform* ring = ui_.Stretch("Focus Ring", button);
    ring->SetOffsetMin({-9, -9});
    ring->SetOffsetMax({9, 9});
    Image* image = ui_.Sliced(ring, ShapeSprites::RoundedOutline(), gold, ShapeSprites::RoundedRectRadius / 36.0f);
    image->SetRaycastTarget(false);
    ring->gameObject()->SetActive(false);
    return ring->gameObject();
}

// A level left unfinished: a tab across the button's bottom edge (the chapter's is on the top).
GameObject* Builder::BuildResumableMark(RectTransform* button) const
{
    RectTransform* tab = ui_.Rect("Resumable", button, {0.5f, 0}, {0, -6}, {128, 30});
    ui_.Rounded(tab, resumeColor, 15)->SetRaycastTarget(false);
    ui_.Caption(tab, "ĐANG CHƠI", 18, white);
    tab->gameObject()->SetActive(false);
    return tab->gameObject();
}

Button* Builder::BuildArrow(const std::string& name, Transform* canvas, float x, float rotation) const
{
    RectTransform* rect = ui_.Rect(name, canvas, {0.5f, 0}, {x, portraitBands.controls * 0.5f}, {96, 96});
    Image* face = ui_.Rounded(rect, white.WithAlpha(0.5f), 48);
    Button* button = ButtonSound::AddTo(ui_.MakeButton(rect, face), GameSound::PageTurn);
    RectTransform* icon = ui_.Rect("Icon", rect, centre, {}, {52, 52});
    icon->SetLocalRotationZ(rotation);
    ui_.Art("Arrow.svg", icon, white);
    return button;
}

PageSelectorUI* Builder::BuildPageSelector(Transform* canvas, Transform* templates) const
{
    RectTransform* dotRect = ui_.Rect("Page Dot", templates, centre, {}, {PageDotUI::InactiveWidth, PageDotUI::Height});
    constexpr Color inactiveDot = white.WithAlpha(0.5f);
    Image* dotImage = ui_.Rounded(dotRect, inactiveDot, 15);
    Button* dotButton = ButtonSound::AddTo(ui_.MakeButton(dotRect, dotImage), GameSound::PageTurn);
    dotButton->SetTransition(Selectable::Transition::None);  // the active dot is not pressable, yet bright
    auto* dot = dotRect->gameObject()->AddComponent<PageDotUI>();
    dot->SetParts(dotImage, dotButton, white, inactiveDot);

    RectTransform* row = ui_.Rect("Page Selector", canvas, {0.5f, 0}, {0, portraitBands.controls * 0.5f}, {320, PageDotUI::Height});
    HorizontalLayoutGroup* layout = ui_.CentredRow(row, 14);
    auto* selector = row->gameObject()->AddComponent<PageSelectorUI>();
    selector->SetParts(dot, layout);
    return selector;
}

// What the arrangement moves.
struct ArrangedParts {
    Ref<RectTransform> title;
    Ref<RectTransform> subtitle;
    Ref<RectTransform> dailyEntry;
    Ref<RectTransform> levelArea;
    Ref<GridLayoutGroup> grid;
    std::vector<Ref<RectTransform>> controls;  // the arrows and the page dots
    Ref<RectTransform> notice;
};

// Its title on the left above the status line, the streak on the right.
void ArrangeDailyEntry(RectTransform& entry, bool landscape, float top)
{
    const Vector2 size = landscape ? landscapeEntrySize : portraitEntrySize;
    entry.SetAnchors({landscape ? 1.0f : 0.5f, 1}, {landscape ? 1.0f : 0.5f, 1});
    entry.SetSizeDelta(size);
    entry.SetAnchoredPosition(landscape ? Vector2{-(landscapeEntryCorner.x + size.x * 0.5f), -(landscapeEntryCorner.y + size.y * 0.5f)}
                                        : Vector2{0, -(top + size.y * 0.5f)});
}

// The page as a grid three across in portrait and five across in landscape, between the title
// and the controls (or the storage notice, while shown); it shrinks as a whole where the screen is
// too low for it.
void Arrange(const ArrangedParts& parts, const SafeAreaLayout::Frame& frame)
{
    if (!parts.title || !parts.subtitle || !parts.levelArea || !parts.grid || !parts.notice)
        return;
    const Bands& bands = BandsFor(frame);
    parts.title->SetAnchoredPosition({0, -bands.title});
    parts.subtitle->gameObject()->SetActive(bands.subtitle > 0);
    parts.subtitle->SetAnchoredPosition({0, -bands.subtitle});
    parts.notice->SetSizeDelta({std::min(noticeSize.x, frame.size.x - 40), noticeSize.y});
    parts.notice->SetAnchoredPosition({0, bands.notice + noticeSize.y * 0.5f});
    const bool noticeShown = parts.notice->gameObject()->activeSelf();
    const float levelsBottom = noticeShown ? std::max(bands.controls, bands.notice + noticeSize.y + noticeGap) : bands.controls;
    parts.levelArea->SetOffsetMin({0, levelsBottom});
    parts.levelArea->SetOffsetMax({0, -bands.levels});
    if (parts.dailyEntry)
        ArrangeDailyEntry(*parts.dailyEntry, frame.landscape(), bands.entryTop);
    for (const auto& control : parts.controls) {
        if (control)
            control->SetAnchoredPosition({control->anchoredPosition().x, bands.controls * 0.5f});
    }
    const int columns = frame.landscape() ? landscapeColumns : portraitColumns;
    const int rows = (levelsPerPage + columns - 1) / columns;
    parts.grid->SetConstraintCount(columns);
    static_cast<RectTransform*>(parts.grid->transform())
        ->SetSizeDelta({static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * cellSpacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y});
}

// A gold card that starts today's puzzle: its name on top; below, whether today's is done and the
// streak; a focus ring for the keyboard.
Builder::DailyEntryParts Builder::BuildDailyEntry(Transform* safeArea) const
{
    RectTransform* rect = ui_.Rect("Daily Entry", safeArea, {0.5f, 1}, {}, portraitEntrySize);
    Image* face = ui_.Rounded(rect, gold, 26);
    Button* button = ButtonSound::AddTo(ui_.MakeButton(rect, face));
    RectTransform* texts = ui_.Stretch("Texts", rect);
    texts->SetOffsetMin({22, 4});
    texts->SetOffsetMax({-18, -4});
    RectTransform* titleRect = ui_.Stretch("Daily Title", texts);
    titleRect->SetAnchors({0, 0.5f}, {1, 1});
    TextLabel* title = ui_.Label(titleRect, "Thử thách hằng ngày", 26, ink);
    title->SetAlignment(TextAnchor::MiddleLeft);
    RectTransform* statusRect = ui_.Stretch("Daily Status", texts);
    statusRect->SetAnchors({0, 0}, {1, 0.5f});
    statusRect->SetOffsetMax({-(dailyBadgeSize.x + 8), 0});
    TextLabel* status = ui_.Label(statusRect, DailyChallengeEntry::NotPlayedText, 20, ink, FontStyle::Normal);
    status->SetAlignment(TextAnchor::MiddleLeft);

    RectTransform* badge = ui_.Rect("Daily Streak", texts, {1, 0.25f}, {-dailyBadgeSize.x * 0.5f, 0}, dailyBadgeSize);
    ui_.Rounded(badge, ink, dailyBadgeSize.y * 0.5f)->SetRaycastTarget(false);
    TextLabel* streak = ui_.Label(ui_.Stretch("Days", badge), DailyChallengeEntry::StreakText(0), 20, white);
    badge->gameObject()->SetActive(false);

    auto* entry = rect->gameObject()->AddComponent<DailyChallengeEntry>();
    entry->SetParts(button, status, badge->gameObject(), streak);
    return {entry, BuildFocusRing(rect)};
}

// Shown only while progress cannot be read or saved; placed with the arrangement.
StorageNotice* Builder::BuildStorageNotice(GameObject* canvasObject, Transform* safeArea) const
{
    RectTransform* rect = ui_.Rect("Storage Notice", safeArea, {0.5f, 0}, {}, noticeSize);
    ui_.Rounded(rect, noticeBackground, 20);
    RectTransform* text = ui_.Stretch("Text", rect);
    text->SetOffsetMin({16, 2});
    text->SetOffsetMax({-16, -2});
    TextLabel* label = ui_.Label(text, "", 20, white, FontStyle::Normal);
    rect->gameObject()->SetActive(false);
    auto* notice = canvasObject->AddComponent<StorageNotice>();
    notice->SetParts(rect->gameObject(), label);
    return notice;
}

void Builder::Build()
{
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Level Select");
    canvasObject->SetActive(false);
    SafeAreaLayout* layout = Widgets::AddSafeAreaCanvas(canvasObject, Scenes::LevelSelectScene::sortingOrder);
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* root = canvasObject->transform();
    RectTransform* templates = ui_.Stretch("Templates", root);
    templates->gameObject()->SetActive(false);

    BuildBackground(root);
    Transform* safeArea = layout->Content();
    safeArea->SetAsLastSibling();
    ArrangedParts parts;
    parts.title = ui_.Rect("Title", safeArea, {0.5f, 1}, {}, {640, 90});
    ui_.Label(parts.title.get(), "CHỌN MÀN", 64, white);
    parts.subtitle = ui_.Rect("Subtitle", safeArea, {0.5f, 1}, {}, {640, 40});
    ui_.Label(parts.subtitle.get(), "Ghép chữ – 60 màn", 28, white.WithAlpha(0.75f));
    const DailyEntryParts daily = BuildDailyEntry(safeArea);
    parts.dailyEntry = static_cast<RectTransform*>(daily.entry->transform());
    // Across from the account button, in the top corner of the safe area.
    constexpr Vector2 coinsAt{Scenes::CoinWidgets::pillSize.x * 0.5f + 20, -(Scenes::CoinWidgets::pillSize.y * 0.5f + 20)};
    Scenes::CoinWidgets(ui_).CoinPill(safeArea, {0, 1}, coinsAt, white.WithAlpha(0.16f), white);
    // Below the coins, clear of the title.
    constexpr float gearSize = Scenes::CoinWidgets::pillSize.y;
    Scenes::SettingsScreen::OpenButton(ui_, "Level Select Settings Button", safeArea, {0, 1},
                                       {gearSize * 0.5f + 20, coinsAt.y - (Scenes::CoinWidgets::pillSize.y + gearSize) * 0.5f - 16},
                                       gearSize, white.WithAlpha(0.5f), white);

    RectTransform* levelArea = ui_.Stretch("Level Area", safeArea);
    parts.levelArea = levelArea;
    RectTransform* gridRect = ui_.Rect("Level Buttons", levelArea, centre, {}, cellSize);
    gridRect->gameObject()->AddComponent<ShrinkToFit>();
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing(cellSpacing);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    parts.grid = grid;

    auto* pagination = canvasObject->AddComponent<Pagination>();
    Button* previous = BuildArrow("Previous Button", safeArea, -arrowX, 180);
    Button* next = BuildArrow("Next Button", safeArea, arrowX, 0);
    PageSelectorUI* selector = BuildPageSelector(safeArea, templates);
    for (const Component* control : std::initializer_list<const Component*>{previous, next, selector})
        parts.controls.emplace_back(static_cast<RectTransform*>(control->transform()));
    StorageNotice* notice = BuildStorageNotice(canvasObject, safeArea);
    parts.notice = static_cast<RectTransform*>(notice->Panel()->transform());
    layout->AddRule([parts](const SafeAreaLayout::Frame& frame) { Arrange(parts, frame); });
    notice->VisibilityChanged.Subscribe(canvasObject, [parts, layout = Ref<SafeAreaLayout>(layout)] {
        if (layout)
            Arrange(parts, layout->frame());
    });
    canvasObject->AddComponent<PaginationUI>()->SetParts(pagination, previous, next, selector);
    auto* levelSelect = canvasObject->AddComponent<LevelSelect>();
    levelSelect->SetParts(pagination, BuildLevelButtonTemplate(templates), gridRect);
    auto* keyboard = canvasObject->AddComponent<LevelSelectKeyboard>();
    keyboard->SetParts(levelSelect, static_cast<RectTransform*>(root), grid);
    keyboard->SetEntryAbove(daily.entry->EntryButton(), daily.focusRing);

    templates->SetAsLastSibling();
    canvasObject->SetActive(true);
}

}  // namespace

namespace Scenes {

void LevelSelectScene::Build(Engine::Scene& scene)
{
    BuildWith(scene, Options{Platform::FileSystem::AssetsPath() / "Art"});
}

void LevelSelectScene::BuildWith(Engine::Scene& /*scene*/, const Options& options) { Builder(options).Build(); }

}  // namespace Scenes
