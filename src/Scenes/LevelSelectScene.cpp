#include "Scenes/LevelSelectScene.h"

#include "Scenes/SceneWidgets.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectKeyboard.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageDotUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageSelectorUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/Pagination.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PaginationUI.h"
#include "WordConnect/Demo/Scripts/ShapeSprites.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Vyn::MinigameBase::LevelSelect;
using namespace Vyn::MinigameBase::LevelSelect::PaginationManagement;
using Vyn::WordConnect::Demo::ShapeSprites;

namespace {

constexpr Vector2 centre = Scenes::SceneWidgets::centre;
constexpr Vector2 cellSize{180.0f, 150.0f};
constexpr Vector2 cellSpacing{24.0f, 22.0f};
constexpr int columns = 3;
constexpr Color white = Scenes::SceneWidgets::white;
constexpr Color ink = Scenes::SceneWidgets::ink;
constexpr Color gold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color emptyStar{0.23f, 0.16f, 0.42f, 0.18f};
constexpr Color unavailableInk{0.75f, 0.22f, 0.22f, 1.0f};
constexpr Color resumeColor{0.95f, 0.6f, 0.29f, 1.0f};
constexpr Color backgroundTop{0.17f, 0.11f, 0.35f, 1.0f};
constexpr Color backgroundBottom{0.56f, 0.27f, 0.68f, 1.0f};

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

    Scenes::SceneWidgets ui_;
};

void Builder::BuildBackground(Transform* canvas) const
{
    auto* background = ui_.Stretch("Background", canvas)->gameObject()->AddComponent<Image>();
    background->SetColor(backgroundTop);  // a raycast target: nothing of the game below takes the pointer
    auto* gradient = ui_.Stretch("Background Gradient", canvas)->gameObject()->AddComponent<Image>();
    gradient->SetSprite(ShapeSprites::VerticalGradient());
    gradient->SetColor(backgroundBottom);
    gradient->SetRaycastTarget(false);
}

LevelButton* Builder::BuildLevelButtonTemplate(Transform* templates) const
{
    RectTransform* root = ui_.Rect("Level Button", templates, centre, {}, cellSize);
    Image* face = ui_.Rounded(root, white, 30);
    Button* button = ui_.MakeButton(root, face);
    TextLabel* number = ui_.Label(ui_.Rect("Number", root, {0.5f, 1}, {0, -52}, {160, 70}), "1", 56, ink);

    RectTransform* starsParent = ui_.Rect("Stars", root, {0.5f, 0}, {0, 34}, {150, 44});
    const std::vector<Image*> stars = ui_.StarRow(starsParent, 42, emptyStar, gold);
    Image* lock = ui_.Art("Lock.svg", ui_.Rect("Lock", root, {0.5f, 0}, {0, 36}, {46, 46}), ink.WithAlpha(0.55f));
    lock->gameObject()->SetActive(false);
    // A level the game cannot play (its file is missing or was refused).
    TextLabel* unavailable = ui_.Label(ui_.Rect("Unavailable", root, {0.5f, 0}, {0, 34}, {160, 40}), "CHƯA CÓ", 24, unavailableInk);
    unavailable->gameObject()->SetActive(false);

    auto* levelButton = root->gameObject()->AddComponent<LevelButton>();
    levelButton->SetParts(number, starsParent->gameObject(), stars, lock, button);
    levelButton->SetUnavailableMark(unavailable->gameObject());
    levelButton->SetResumableMark(BuildResumableMark(root));
    levelButton->SetFocusMark(BuildFocusRing(root));
    return levelButton;
}

// The keyboard's focus: a gold rim just outside the button.
GameObject* Builder::BuildFocusRing(RectTransform* button) const
{
    RectTransform* ring = ui_.Stretch("Focus Ring", button);
    ring->SetOffsetMin({-9, -9});
    ring->SetOffsetMax({9, 9});
    auto* image = ring->gameObject()->AddComponent<Image>();
    image->SetSprite(ShapeSprites::RoundedOutline());
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(ShapeSprites::RoundedRectRadius / 36.0f);
    image->SetColor(gold);
    image->SetRaycastTarget(false);
    ring->gameObject()->SetActive(false);
    return ring->gameObject();
}

// A level left unfinished: a tab on the button's top edge.
GameObject* Builder::BuildResumableMark(RectTransform* button) const
{
    RectTransform* tab = ui_.Rect("Resumable", button, {0.5f, 1}, {0, 0}, {128, 34});
    ui_.Rounded(tab, resumeColor, 17)->SetRaycastTarget(false);
    ui_.Label(ui_.Stretch("Caption", tab), "ĐANG CHƠI", 18, white);
    tab->gameObject()->SetActive(false);
    return tab->gameObject();
}

Button* Builder::BuildArrow(const std::string& name, Transform* canvas, float x, float rotation) const
{
    RectTransform* rect = ui_.Rect(name, canvas, {0.5f, 0}, {x, 120}, {96, 96});
    Image* face = ui_.Rounded(rect, white.WithAlpha(0.16f), 48);
    Button* button = ui_.MakeButton(rect, face);
    RectTransform* icon = ui_.Rect("Icon", rect, centre, {}, {52, 52});
    icon->SetLocalRotationZ(rotation);
    ui_.Art("Arrow.svg", icon, white);
    return button;
}

PageSelectorUI* Builder::BuildPageSelector(Transform* canvas, Transform* templates) const
{
    RectTransform* dotRect = ui_.Rect("Page Dot", templates, centre, {}, {PageDotUI::InactiveWidth, PageDotUI::Height});
    constexpr Color inactiveDot = white.WithAlpha(0.4f);
    Image* dotImage = ui_.Rounded(dotRect, inactiveDot, 15);
    Button* dotButton = ui_.MakeButton(dotRect, dotImage);
    dotButton->SetTransition(Selectable::Transition::None);  // the active dot is not pressable, yet bright
    auto* dot = dotRect->gameObject()->AddComponent<PageDotUI>();
    dot->SetParts(dotImage, dotButton, white, inactiveDot);

    RectTransform* row = ui_.Rect("Page Selector", canvas, {0.5f, 0}, {0, 120}, {320, PageDotUI::Height});
    HorizontalLayoutGroup* layout = ui_.CentredRow(row, 14);
    auto* selector = row->gameObject()->AddComponent<PageSelectorUI>();
    selector->SetParts(dot, layout);
    return selector;
}

void Builder::Build()
{
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Level Select");
    canvasObject->SetActive(false);
    Scenes::SceneWidgets::AddScaledCanvas(canvasObject)->SetSortingOrder(Scenes::LevelSelectScene::sortingOrder);
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* root = canvasObject->transform();
    RectTransform* templates = ui_.Stretch("Templates", root);
    templates->gameObject()->SetActive(false);

    BuildBackground(root);
    ui_.Label(ui_.Rect("Title", root, {0.5f, 1}, {0, -120}, {640, 90}), "CHỌN MÀN", 64, white);
    ui_.Label(ui_.Rect("Subtitle", root, {0.5f, 1}, {0, -182}, {640, 40}), "Ghép chữ – 60 màn", 28, white.WithAlpha(0.75f));

    const float gridHeight = 5 * cellSize.y + 4 * cellSpacing.y;
    RectTransform* gridRect = ui_.Rect("Level Buttons", root, centre, {0, 10}, {columns * cellSize.x + (columns - 1) * cellSpacing.x, gridHeight});
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing(cellSpacing);
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);

    auto* pagination = canvasObject->AddComponent<Pagination>();
    Button* previous = BuildArrow("Previous Button", root, -250, 180);
    Button* next = BuildArrow("Next Button", root, 250, 0);
    PageSelectorUI* selector = BuildPageSelector(root, templates);
    canvasObject->AddComponent<PaginationUI>()->SetParts(pagination, previous, next, selector);
    auto* levelSelect = canvasObject->AddComponent<LevelSelect>();
    levelSelect->SetParts(pagination, BuildLevelButtonTemplate(templates), gridRect);
    canvasObject->AddComponent<LevelSelectKeyboard>()->SetParts(levelSelect, static_cast<RectTransform*>(root), columns);

    templates->SetAsLastSibling();
    canvasObject->SetActive(true);
}

}  // namespace

namespace Scenes {

void LevelSelectScene::Build(Engine::Scene& scene)
{
    BuildWith(scene, Options{Vyn::WordConnect::AssetsFolder::Find() / "Art"});
}

void LevelSelectScene::BuildWith(Engine::Scene& /*scene*/, const Options& options) { Builder(options).Build(); }

}  // namespace Scenes
