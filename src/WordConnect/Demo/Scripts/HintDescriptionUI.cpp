/*
 * Opens, places and closes the clue panel for the word whose descriptive hint is currently
 * revealed. A state update with a new hinted word sets the text and calls EnableUI, which scrolls
 * the playing grid if needed, places the popup through PointUIToHintedWord and fades the panel in.
 * The spotlight comes from a second set of tiles, built transparent when a level starts and raised
 * to full opacity for the hinted word. DisableUI fades the panel out and brings the marker back,
 * and CleanupUI drops the word and the copied tiles. Panel fades share one animation handle, so
 * the running one is stopped before the next begins.
 */
#include "WordConnect/Demo/Scripts/HintDescriptionUI.h"

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {
namespace {

// An empty text counts as blank too, since all_of holds when there are no elements; callers use
// this to tell that no hinted word is remembered.
bool IsBlank(const std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); });
}

constexpr float popupDistance = 65.0f;
constexpr Engine::Vector3 iconLeft{-250.0f, -10.0f, 0.0f};
constexpr Engine::Vector3 iconRight{250.0f, -10.0f, 0.0f};

// Moves the popup by the least amount that puts it wholly inside its parent's rectangle (the safe
// area), so that a word near an edge keeps its description on screen.
void KeepInsideParent(Engine::RectTransform& popup)
{
    const Engine::Rect area = popup.parentRect();
    const Engine::Rect own = popup.rect();
    const Engine::Vector3 at = popup.localPosition();
    // Works on one axis. A popup spanning 350 to 550 in an area of -400 to 400 gets 400 - 550 =
    // -150 and ends at the edge; one that already fits gets 0. One wider than the area cannot fit,
    // so its centre is put on the area's centre: -500 to 700 moves by -100, to -600 to 600.
    const auto shift = [](float low, float high, float areaLow, float areaHigh) {
        if (high - low > areaHigh - areaLow)
            return (areaLow + areaHigh - low - high) * 0.5f;
        return std::max(areaLow - low, 0.0f) + std::min(areaHigh - high, 0.0f);
    };
    const float dx = shift(at.x + own.xMin(), at.x + own.xMax(), area.xMin(), area.xMax());
    const float dy = shift(at.y + own.yMin(), at.y + own.yMax(), area.yMin(), area.yMax());
    popup.SetLocalPosition({at.x + dx, at.y + dy, at.z});
}

}  // namespace

void HintDescriptionUI::OnEnable()
{
    StateUpdateUI::OnEnable();
    if (_controller) {
        _controller->Cleanup.Subscribe(this, &HintDescriptionUI::CleanupUI);
        _controller->Started.Subscribe(this, &HintDescriptionUI::GenerateHighlightGrid);
    }
    // With no word remembered, the next update that carries a hint counts as new and opens the
    // panel.
    _currentWordHinted.clear();
    _highlightTileCanvasGroups.clear();
}

void HintDescriptionUI::OnDisable()
{
    StateUpdateUI::OnDisable();
    if (_controller) {
        _controller->Cleanup.Unsubscribe(this, &HintDescriptionUI::CleanupUI);
        _controller->Started.Unsubscribe(this, &HintDescriptionUI::GenerateHighlightGrid);
    }
}

// The result points into the controller's current state, so use it at once and do not keep it. It
// is null without a controller, a state or a revealed clue.
const std::u16string* HintDescriptionUI::HintedWord() const
{
    if (!_controller || !_controller->WordConnectState())
        return nullptr;
    const auto& hint = _controller->WordConnectState()->CurrentRevealedDescriptiveHint;
    return hint ? &hint->Word : nullptr;
}

void HintDescriptionUI::UpdateUI(const WordConnectState& state)
{
    const auto& hint = state.CurrentRevealedDescriptiveHint;
    if (hint) {
        // Updates also arrive while the same clue stays revealed. Returning here keeps them from
        // reopening a panel the player has closed.
        if (hint->Word == _currentWordHinted)
            return;
        _descriptionTextField->SetText(Engine::Text::ToUtf8(hint->WordDescription));
        _currentWordHinted = hint->Word;
        // Once per button: a second hinted word must not open the panel twice per click.
        _revealDescriptiveHintButton->onClick().Unsubscribe(this, &HintDescriptionUI::EnableUI);
        _revealDescriptiveHintButton->onClick().Subscribe(this, &HintDescriptionUI::EnableUI);
        EnableUI();
        return;
    }
    _hintIndicator->SetActive(false);
    if (!IsBlank(_currentWordHinted))
        _revealDescriptiveHintButton->onClick().Unsubscribe(this, &HintDescriptionUI::EnableUI);
}

// Matches by the word's text, so it serves both the playing grid's list and the highlight copy.
// The tile still belongs to the list passed in; the result is null when no clue is revealed or no
// tile carries its word.
WordTile* HintDescriptionUI::GetHintedWordTile(const WordTileList& wordTiles) const
{
    const std::u16string* word = HintedWord();
    if (!word)
        return nullptr;
    const auto match = std::find_if(wordTiles.begin(), wordTiles.end(),
                                    [word](const std::shared_ptr<WordTile>& tile) { return tile->WordHint->Word == *word; });
    return match == wordTiles.end() ? nullptr : match->get();
}

void HintDescriptionUI::GenerateHighlightGrid()
{
    LetterTileList letterTiles;
    // The letter list is needed only for the call; the letters are reached through their word
    // tiles below.
    _gridManager->BuildLayout(*_highlightGridLayout, _highlightWordTiles, letterTiles);
    for (const auto& wordTile : _highlightWordTiles) {
        for (const auto& letterTile : wordTile->LetterTiles()) {
            Engine::CanvasGroup* group = letterTile->CanvasGroup.get();
            group->SetAlpha(0.0f);
            // A letter tile reached through more than one word is recorded once, so DisableUI does
            // not handle it twice.
            const bool known = std::any_of(_highlightTileCanvasGroups.begin(), _highlightTileCanvasGroups.end(),
                                           [&letterTile](const auto& entry) { return entry.first == letterTile; });
            if (!known)
                _highlightTileCanvasGroups.emplace_back(letterTile, group);
        }
    }
}

void HintDescriptionUI::HighlightTiles()
{
    WordTile* tile = GetHintedWordTile(_highlightWordTiles);
    if (!tile) {
        const std::u16string* word = HintedWord();
        Engine::Log::Error("ERROR: Tried retrieving a WordTile object where Word == " +
                           Engine::Text::ToUtf8(word ? *word : std::u16string()) + ", but it does not exist.");
        return;
    }
    for (const auto& letterTile : tile->LetterTiles()) {
        if (letterTile && letterTile->CanvasGroup)
            letterTile->CanvasGroup->SetAlpha(1.0f);
    }
}

// Does not stop a running fade itself: callers stop currentAnimation first, or two fades would
// write the same alpha. onComplete may be empty.
void HintDescriptionUI::Fade(float from, float to, std::function<void()> onComplete)
{
    Engine::CanvasGroup* group = _canvasGroup.get();
    currentAnimation = StartRoutine(Tweening::VynTween::ValueC(
        from, to, FadeDuration, 0.0f, Tweening::Easing::EASE_OUT_EXPO, [group](float value) { group->SetAlpha(value); },
        [group, to, onComplete = std::move(onComplete)] {
            // Sets the exact end value before the callback runs, so the result does not hang on
            // the last eased step.
            group->SetAlpha(to);
            if (onComplete)
                onComplete();
        }));
}

// A null tile still opens the panel, with the popup left where it was.
void HintDescriptionUI::ShowPanel(const WordTile* wordTile)
{
    if (wordTile)
        PointUIToHintedWord(*wordTile);
    _descriptionFullUI->SetActive(true);
    Fade(0.0f, 1.0f, nullptr);
}

void HintDescriptionUI::EnableUI()
{
    const WordTile* tile = GetHintedWordTile(_gridManager->WordTiles());
    currentAnimation.Stop();
    // Without a need to scroll, or without a letter to scroll to, the panel opens at once.
    // Otherwise the view goes to the word's last letter, because the popup is anchored there.
    if (_scrollController->ScaleGridLayoutToFit() || !tile || tile->LetterTiles().empty()) {
        ShowPanel(tile);
    } else {
        // Blocks further clicks on the marker's button during the scroll, which would start a
        // second scroll and a second opening; the callback below lifts the block.
        _revealDescriptiveHintButton->SetInteractable(false);
        const Engine::Ref<LetterTile> lastLetter = tile->LetterTiles().back();
        // The word tile may be rebuilt while the view scrolls: look it up again when it ends.
        const Engine::Delegate<> showWhenScrolled(this, [this] {
            _revealDescriptiveHintButton->SetInteractable(true);
            ShowPanel(GetHintedWordTile(_gridManager->WordTiles()));
        });
        _scrollController->AnimateScrollRectToPoint(ScrollDuration, lastLetter->transform()->position(), showWhenScrolled);
    }
    // Runs in both branches and does not wait for the scroll to end. The marker is hidden while
    // the panel is up, and DisableUI shows it again.
    HighlightTiles();
    _hintIndicator->SetActive(false);
}

void HintDescriptionUI::PointUIToHintedWord(const WordTile& wordTile)
{
    if (wordTile.LetterTiles().empty())
        return;
    Engine::Transform* grid = _gridManager->GridLayout()->transform();
    Engine::Transform* highlight = _highlightGridLayout->transform();
    // The copy must share the playing grid's position and scale, or the spotlit letters would not
    // lie over the real ones. Any remaining scroll movement is stopped for the same reason: it
    // would carry the playing grid away from the position just copied.
    highlight->SetPosition(grid->position());
    highlight->SetLocalScale(grid->localScale());
    if (Engine::ScrollRect* view = _scrollController->ScrollRect())
        view->StopMovement();

    const Engine::Vector2 cell = _gridManager->GridLayout()->cellSize();
    Engine::Transform* indicator = _hintIndicator->transform();
    indicator->SetParent(wordTile.LetterTiles().front()->transform(), false);
    // Half a cell left and half a cell up from the first letter's origin: a cell of 100 by 100
    // gives (-50, 50).
    indicator->SetLocalPosition({-0.5f * cell.x, 0.5f * cell.y, 0.0f});
    // The marker keeps its own size however far the grid is scaled to fit: a finger's target with a
    // readable mark.
    const float gridScale = grid->localScale().x;
    // The inverse cancels the scale inherited from the grid: at 0.5 the marker gets 2, and 0.5 * 2
    // = 1. The check keeps a zero scale from being divided by.
    if (gridScale > 0.0f)
        indicator->SetLocalScale({1.0f / gridScale, 1.0f / gridScale, 1.0f});

    const LetterTile& last = *wordTile.LetterTiles().back();
    // The offset is in the last letter's own space, so TransformPoint scales it along with the
    // grid: at a grid scale of 0.5, with other scales at 1, the 65 units become 32.5.
    const Engine::Vector3 offset = _horizontalHintPopup ? Engine::Vector3(popupDistance, 0.0f, 0.0f)
                                                        : Engine::Vector3(0.0f, -popupDistance, 0.0f);
    const Engine::Vector3 anchor = last.transform()->TransformPoint(offset);
    // SetPosition places the pivot, so the pivot is chosen first. Left middle lets the popup
    // extend rightwards from the anchor; top middle lets it hang below.
    _descriptionPopup->SetPivot(_horizontalHintPopup ? Engine::Vector2(0.0f, 0.5f) : Engine::Vector2(0.5f, 1.0f));
    Engine::Transform* arrow = _popupArrow->transform();
    if (_horizontalHintPopup) {
        arrow->SetLocalRotationZ(90.0f);
        _descriptionPopup->SetPosition(anchor);
        arrow->SetPosition(anchor);
    } else {
        // Below the word, the popup takes just its height from the anchor and keeps its x, while
        // the arrow moves sideways to the letter.
        _descriptionPopup->SetPosition({_descriptionPopup->position().x, anchor.y, 0.0f});
        arrow->SetPosition(anchor);
        // The icon goes to the side away from the arrow: an arrow at x = 120 puts it at -250, and
        // one at 0 or less puts it at 250.
        _hintIcon->transform()->SetLocalPosition(arrow->localPosition().x > 0.0f ? iconLeft : iconRight);
    }
    // Comes last because it measures the popup with its final pivot and position.
    KeepInsideParent(*_descriptionPopup);
}

void HintDescriptionUI::DisableUI()
{
    for (const auto& [tile, group] : _highlightTileCanvasGroups) {
        if (tile && group)
            group->SetAlpha(0.0f);
    }
    _hintIndicator->SetActive(true);
    _disableUIButton->SetInteractable(false);
    currentAnimation.Stop();
    // The panel is deactivated after the fade, since doing it now would make it vanish at once.
    // The close button stays off until then, so a second click cannot restart the fade.
    const Engine::Delegate<> hideWhenFaded(this, [this] {
        _descriptionFullUI->SetActive(false);
        _disableUIButton->SetInteractable(true);
    });
    Fade(1.0f, 0.0f, hideWhenFaded);
    if (!_scrollController->ScaleGridLayoutToFit()) {
        Engine::RectTransform* viewport = _scrollController->ScrollRect()->viewRect();
        _scrollController->AnimateScrollRectToPoint(ScrollDuration, viewport->position(), nullptr);
    }
}

void HintDescriptionUI::CleanupUI()
{
    // The clued word belongs to one play of a level: a restart or the next play may clue the same
    // word again, and must open the panel for it.
    if (!IsBlank(_currentWordHinted))
        _revealDescriptiveHintButton->onClick().Unsubscribe(this, &HintDescriptionUI::EnableUI);
    _currentWordHinted.clear();
    // PointUIToHintedWord hangs the marker under a letter of the playing grid. Moving it back
    // under the panel frees it from that tile's lifetime before the next level's tiles are built.
    _hintIndicator->transform()->SetParent(_descriptionFullUI->transform(), false);
    _hintIndicator->SetActive(false);
    _gridManager->DisposeWordTiles(_highlightWordTiles, true);
    // The recorded pairs refer to the tiles just disposed of, so they go as well;
    // GenerateHighlightGrid records new ones.
    _highlightTileCanvasGroups.clear();
}

void HintDescriptionUI::SetGrid(WordConnectGridManager* gridManager, ScrollContentController* scrollController,
                                Engine::GridLayoutGroup* highlightGridLayout)
{
    _gridManager = gridManager;
    _scrollController = scrollController;
    _highlightGridLayout = highlightGridLayout;
}

void HintDescriptionUI::SetPanel(Engine::GameObject* descriptionFullUI, Engine::CanvasGroup* canvasGroup,
                                 Engine::RectTransform* descriptionPopup, Engine::GameObject* popupArrow,
                                 Engine::GameObject* hintIcon, Engine::TextLabel* descriptionTextField)
{
    _descriptionFullUI = descriptionFullUI;
    _canvasGroup = canvasGroup;
    _descriptionPopup = descriptionPopup;
    _popupArrow = popupArrow;
    _hintIcon = hintIcon;
    _descriptionTextField = descriptionTextField;
}

void HintDescriptionUI::SetControls(Engine::GameObject* hintIndicator, Engine::Button* revealDescriptiveHintButton,
                                    Engine::Button* disableUIButton)
{
    _hintIndicator = hintIndicator;
    _revealDescriptiveHintButton = revealDescriptiveHintButton;
    _disableUIButton = disableUIButton;
}

bool HintDescriptionUI::IsOpen() const
{
    // DisableUI switches the close button off for the length of the fade, which is how a closing
    // panel is told from an open one. Unset parts count as closed.
    return _descriptionFullUI && _descriptionFullUI->activeSelf() && _disableUIButton && _disableUIButton->interactable();
}

}  // namespace Vyn::WordConnect::Demo
