#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "WordConnect/Demo/Scripts/LetterTile.h"
#include "WordConnect/Demo/Scripts/WordTile.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectLayout.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Vyn::WordConnect::Demo {

using WordTileList = std::vector<std::shared_ptr<WordTile>>;
using LetterTileList = std::vector<Engine::Ref<LetterTile>>;

// Builds the crossword grid of the level in play from its stored layout (letter cells, crossing
// cells shared by two words, invisible spacers) and owns its word and letter tiles. In authoring
// mode it also shows a preview grid and offers the layout operations of the level editor.
class WordConnectGridManager : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(WordConnectGridManager)

    void StartGame();
    void LoadLayoutFromGameData();
    void BuildActiveLayouts();
    void SetupLayoutSettings(Engine::GridLayoutGroup& container) const;
    void BuildLayout(Engine::GridLayoutGroup& container, WordTileList& wordTiles, LetterTileList& letterTiles);
    void BuildLayoutPreview();
    void DisposeWordTiles(WordTileList& wordTiles, bool nullReset);
    void DisposeLetterTiles(LetterTileList& letterTiles, bool nullReset);

    // Level authoring
    void GenerateNewVectorLayout();
    void SaveLayoutToGameData();
    void ChangeGameConfiguration(std::shared_ptr<WordConnectConfigurationData> configuration);

    Engine::GridLayoutGroup* GridLayout() const { return _gridLayout.get(); }
    const WordTileList& WordTiles() const { return _wordTiles; }
    const LetterTileList& LetterTiles() const { return _letterTiles; }
    const WordConnectLayout& GameLayout() const { return _gameLayout; }
    float PerWordAnimationDuration() const { return _perWordAnimationDuration; }
    float PerLetterAnimationDelay() const { return _perLetterAnimationDelay; }
    float AnimationTileScale() const { return _animationTileScale; }
    // How long a found word waits before its tiles turn (its letters are on their way there).
    float FoundRevealDelay() const { return _foundRevealDelay; }
    // Authoring is the level editor's mode: no game runs, the preview grid shows and nothing is
    // deferred to the end of a frame.
    bool IsPlaying() const { return !_authoringMode; }

    // Scene set-up
    void SetTemplates(LetterTile* letterTile, Engine::GameObject* blockedTile);
    void SetContainers(Engine::GridLayoutGroup* gridLayout, Engine::GridLayoutGroup* previewGridLayout);
    void SetAnimation(float perWordAnimationDuration, float perLetterAnimationDelay, float animationTileScale);
    void SetFoundRevealDelay(float seconds) { _foundRevealDelay = seconds; }
    void SetAuthoringMode(bool authoringMode) { _authoringMode = authoringMode; }
    void SetDebugAlgorithm(bool debugAlgorithm) { _debugAlgorithm = debugAlgorithm; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DestroyChildren(Engine::GridLayoutGroup& container) const;
    Engine::GameObject* CreateCell(const Engine::GameObject& original, Engine::GridLayoutGroup& container,
                                   const std::string& name) const;
    LetterTile* CreateLetterCell(Engine::GridLayoutGroup& container, const std::string& name) const;
    Engine::GameObject* CreateBlockCell(Engine::GridLayoutGroup& container, const std::string& name,
                                        const Engine::Color* tint) const;
    static void SetVisible(Engine::GridLayoutGroup* container, bool visible);

    Engine::Ref<WordConnectManager> _wordConnectManager;
    Engine::Ref<LetterTile> _letterTile;
    Engine::Ref<Engine::GameObject> _blockedTile;
    std::shared_ptr<WordConnectConfigurationData> _gameData;
    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
    Engine::Ref<Engine::GridLayoutGroup> _previewGridLayout;
    WordConnectLayout _gameLayout;
    WordTileList _wordTiles;
    LetterTileList _letterTiles;
    float _perWordAnimationDuration = 0.5f;
    float _perLetterAnimationDelay = 0.25f;
    float _animationTileScale = 1.05f;
    float _foundRevealDelay = 0.0f;
    bool _debugAlgorithm = false;
    bool _authoringMode = false;
};

}  // namespace Vyn::WordConnect::Demo
