/*
 * Builds the coin and bonus-word widgets in code: the methods lay out rects, add shapes and
 * labels, and then hand the parts that change to a view component. BonusCounter and BonusFlight
 * also register their white faces with the ColorThemeController. The returned BonusWordsUI is the
 * kind of counter that BonusFlight takes. Background faces have raycasts turned off, so they do
 * not catch touches themselves.
 */
#include "Scenes/CoinWidgets.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "MinigameBase/Runtime/UI/CoinBalanceUI.h"
#include "Scenes/ScenePalette.h"
#include "WordConnect/Demo/Scripts/BonusWordFlight.h"
#include "WordConnect/Demo/Scripts/BonusWordsUI.h"
#include "WordConnect/Demo/Scripts/ColorThemeController.h"
#include "WordConnect/Demo/Scripts/HintCountUI.h"

namespace Scenes {

using namespace Engine;
using Vyn::MinigameBase::UI::CoinBalanceUI;
using Vyn::WordConnect::Demo::BonusWordFlight;
using Vyn::WordConnect::Demo::BonusWordsUI;
using Vyn::WordConnect::Demo::ColorThemeController;
using Vyn::WordConnect::Demo::HintCountUI;

namespace {

constexpr Vector2 centre = Widgets::centre;
constexpr Color white = ScenePalette::white;
constexpr Color ink = ScenePalette::ink;

}  // namespace

CoinBalanceUI* CoinWidgets::CoinPill(Transform* parent, Vector2 anchor, Vector2 position, Color face, Color text) const
{
    RectTransform* pill = ui_.Rect("Coins", parent, anchor, position, pillSize);
    // A corner radius of half the height gives the pill fully round ends.
    ui_.Rounded(pill, face, pillSize.y * 0.5f)->SetRaycastTarget(false);
    ui_.ArtOr("Coin.svg", ui_.Rect("Coin", pill, {0, 0.5f}, {32, 0}, {44, 44}), ScenePalette::gold);
    TextLabel* balance = ui_.Label(ui_.Rect("Balance", pill, {1, 0.5f}, {-44, 0}, {76, 48}), "0", 30, text);
    auto* view = pill->gameObject()->AddComponent<CoinBalanceUI>();
    view->SetTextField(balance);
    return view;
}

BonusWordsUI* CoinWidgets::BonusCounter(Transform* parent, Vector2 anchor, Vector2 position, ColorThemeController& theme) const
{
    RectTransform* rect = ui_.Rect("Bonus Words", parent, anchor, position, {104, 104});
    Image* face = ui_.Rounded(rect, white, 28);
    face->SetRaycastTarget(false);
    ui_.ArtOr("BonusWords.svg", ui_.Rect("Icon", rect, centre, {}, {60, 60}), Color::Clear());
    RectTransform* badge = ui_.Rect("Count", rect, {1, 1}, {-6, -6}, {44, 44});
    Image* badgeFace = ui_.Disc(badge, white);
    badgeFace->SetRaycastTarget(false);
    auto* counter = rect->gameObject()->AddComponent<BonusWordsUI>();
    counter->SetTextField(ui_.Label(ui_.Stretch("Value", badge), "0", 24, ink));
    // The two faces go into different theme lists: the square with the hint buttons, the count
    // badge with the highlights.
    theme.HintButtons().emplace_back(face);
    theme.HintHighlights().emplace_back(badgeFace);
    return counter;
}

void CoinWidgets::BonusFlight(Transform* canvas, Transform* templates, RectTransform* origin, BonusWordsUI* counter,
                              ColorThemeController& theme) const
{
    // This word sits under templates, while the full-canvas layer below carries the
    // BonusWordFlight that is given it, along with the origin and the counter.
    RectTransform* word = ui_.Rect("Flying Bonus Word", templates, centre, {}, {300, 64});
    Image* face = ui_.Rounded(word, white, 32);
    face->SetRaycastTarget(false);
    theme.HighlightElements().emplace_back(face);
    ui_.Label(ui_.Stretch("Text", word), "", 32, white);
    // The group setting covers the label as well as the face, so no part of the word blocks
    // touches.
    word->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    RectTransform* layer = ui_.Stretch("Bonus Flight Layer", canvas);
    auto* flight = layer->gameObject()->AddComponent<BonusWordFlight>();
    flight->SetParts(word->gameObject(), layer, origin, counter);
}

void CoinWidgets::PriceTag(HintCountUI* view, GameObject* countBadge) const
{
    // The cast is unchecked, so view must sit on an object whose transform is a RectTransform.
    auto* button = static_cast<RectTransform*>(view->transform());
    RectTransform* tag = ui_.Rect("Price", button, {0.5f, 0}, {0, 0}, {92, 36});
    // Radius 18 is half of the tag's height of 36, so its ends are round too.
    ui_.Rounded(tag, ink.WithAlpha(0.85f), 18)->SetRaycastTarget(false);
    ui_.ArtOr("Coin.svg", ui_.Rect("Coin", tag, {0, 0.5f}, {18, 0}, {26, 26}), ScenePalette::gold);
    TextLabel* price = ui_.Label(ui_.Rect("Amount", tag, {1, 0.5f}, {-30, 0}, {56, 32}), "0", 22, white);
    // Starts hidden, so the placeholder "0" does not show as a price; the view receives both the
    // count badge and the tag and can switch between them.
    tag->gameObject()->SetActive(false);
    view->SetPriceParts(countBadge, tag->gameObject(), price);
}

}  // namespace Scenes
