#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/ScrollContentController.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"

#include <string>
#include <utility>
#include <vector>

namespace Vyn::WordConnect::Demo {

// The clue panel: dims the screen, spotlights the hinted word in a copy of the grid laid over the
// playing grid, and shows the word's clue in a popup that points at it. Closed, it leaves a
// marker on the word from which the panel can be opened again.
class HintDescriptionUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(HintDescriptionUI)

    static constexpr float FadeDuration = 0.5f;
    static constexpr float ScrollDuration = 0.25f;

    void UpdateUI(const WordConnectState& state) override;
    void GenerateHighlightGrid();
    void HighlightTiles();
    void CleanupUI();
    void PointUIToHintedWord(const WordTile& wordTile);
    WordTile* GetHintedWordTile(const WordTileList& wordTiles) const;
    void EnableUI();
    void DisableUI();
    // The panel is up and can be closed (not on its way out).
    bool IsOpen() const;

    const WordTileList& HighlightWordTiles() const { return _highlightWordTiles; }

    // Scene set-up
    void SetGrid(WordConnectGridManager* gridManager, ScrollContentController* scrollController,
                 Engine::GridLayoutGroup* highlightGridLayout);
    void SetPanel(Engine::GameObject* descriptionFullUI, Engine::CanvasGroup* canvasGroup, Engine::RectTransform* descriptionPopup,
                  Engine::GameObject* popupArrow, Engine::GameObject* hintIcon, Engine::TextLabel* descriptionTextField);
    void SetControls(Engine::GameObject* hintIndicator, Engine::Button* revealDescriptiveHintButton, Engine::Button* disableUIButton);
    void SetHorizontalHintPopup(bool horizontal) { _horizontalHintPopup = horizontal; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPanel(const WordTile* wordTile);
    void Fade(float from, float to, std::function<void()> onComplete);
    const std::u16string* HintedWord() const;

    Engine::Ref<WordConnectGridManager> _gridManager;
    Engine::Ref<ScrollContentController> _scrollController;
    Engine::Ref<Engine::GameObject> _descriptionFullUI;
    Engine::Ref<Engine::RectTransform> _descriptionPopup;
    Engine::Ref<Engine::GameObject> _popupArrow;
    Engine::Ref<Engine::GameObject> _hintIndicator;
    Engine::Ref<Engine::GameObject> _hintIcon;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::TextLabel> _descriptionTextField;
    Engine::Ref<Engine::GridLayoutGroup> _highlightGridLayout;
    WordTileList _highlightWordTiles;
    std::vector<std::pair<Engine::Ref<LetterTile>, Engine::Ref<Engine::CanvasGroup>>> _highlightTileCanvasGroups;
    Engine::Ref<Engine::Button> _revealDescriptiveHintButton;
    Engine::Ref<Engine::Button> _disableUIButton;
    std::u16string _currentWordHinted;
    bool _horizontalHintPopup = false;
    Engine::RoutineHandle currentAnimation;
};

}  // namespace Vyn::WordConnect::Demo
