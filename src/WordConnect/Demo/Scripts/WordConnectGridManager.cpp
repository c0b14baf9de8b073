/*
 * Turns the stored word vectors of a level into a grid of cells. The manager's BuildGame event
 * leads to StartGame, which takes the configuration, loads its layout and rebuilds both
 * containers. BuildLayout creates the tiles and writes the resulting cell and letter grids back
 * into the layout; the preview is drawn from those letters, so it has to come second. The
 * authoring methods change or save the same layout without building anything themselves.
 */
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/Image.h"
#include "WordConnect/Runtime/Scripts/DataScripts/TileGrid.h"
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {
namespace {

constexpr Engine::Color influenceTint{0.85f, 0.25f, 0.25f, 1.0f};
// A clear block shows nothing but is still a child of the container, so it keeps its place in the
// column order.
constexpr Engine::Color spacerColor = Engine::Color::Clear();

std::string CellName(const char* kind, int x, int y)
{
    return std::string(kind) + " [" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

// Supplies empty objects instead of null pointers, because BuildLayout dereferences the word
// vectors without a check.
WordConnectLayout EmptyLayout()
{
    return WordConnectLayout(std::make_shared<TileGrid>(), std::make_shared<LetterGrid>(),
                             std::make_shared<std::vector<WordVector>>());
}

}  // namespace

void WordConnectGridManager::Awake() { _gameLayout = EmptyLayout(); }

void WordConnectGridManager::OnEnable()
{
    _wordConnectManager = WordConnectManager::Instance();
    if (_wordConnectManager)
        _wordConnectManager->BuildGame.Subscribe(this, &WordConnectGridManager::StartGame);
}

void WordConnectGridManager::OnDisable()
{
    if (_wordConnectManager)
        _wordConnectManager->BuildGame.Unsubscribe(this, &WordConnectGridManager::StartGame);
}

void WordConnectGridManager::StartGame()
{
    _gameData = _wordConnectManager->Configuration();
    LoadLayoutFromGameData();
    BuildActiveLayouts();
}

void WordConnectGridManager::LoadLayoutFromGameData() { _gameLayout.UpdateLayout(_gameData->ReturnLayout()); }

// The old word tiles must stop following state updates before BuildLayout replaces the lists that
// hold them. Both disposals pass true and so leave their entries in place; BuildLayout then
// assigns fresh lists.
void WordConnectGridManager::BuildActiveLayouts()
{
    SetVisible(_gridLayout, IsPlaying());
    SetVisible(_previewGridLayout, !IsPlaying());
    DisposeWordTiles(_wordTiles, true);
    DisposeLetterTiles(_letterTiles, true);
    BuildLayout(*_gridLayout, _wordTiles, _letterTiles);
    BuildLayoutPreview();
}

void WordConnectGridManager::SetVisible(Engine::GridLayoutGroup* container, bool visible)
{
    container->gameObject()->SetActive(visible);
}

void WordConnectGridManager::SetupLayoutSettings(Engine::GridLayoutGroup& container) const
{
    container.SetStartCorner(Engine::GridLayoutGroup::Corner::UpperLeft);
    container.SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
    container.SetChildAlignment(Engine::TextAnchor::LowerLeft);
}

// Destruction has to be immediate: the loop ends when childCount reaches zero, and a deferred
// destroy would leave the count unchanged and the loop running.
void WordConnectGridManager::DestroyChildren(Engine::GridLayoutGroup& container) const
{
    Engine::Transform* parent = container.transform();
    while (parent->childCount() > 0)
        Engine::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
}

Engine::GameObject* WordConnectGridManager::CreateCell(const Engine::GameObject& original,
                                                       Engine::GridLayoutGroup& container,
                                                       const std::string& name) const
{
    Engine::GameObject* cell = Engine::Instantiate(&original, container.transform());
    cell->SetName(name);
    cell->SetActive(true);  // templates wait inactive in the scene
    return cell;
}

LetterTile* WordConnectGridManager::CreateLetterCell(Engine::GridLayoutGroup& container, const std::string& name) const
{
    return CreateCell(*_letterTile->gameObject(), container, name)->GetComponent<LetterTile>();
}

// A null tint keeps the template's own colour, as does a template without an Image.
Engine::GameObject* WordConnectGridManager::CreateBlockCell(Engine::GridLayoutGroup& container, const std::string& name,
                                                            const Engine::Color* tint) const
{
    Engine::GameObject* cell = CreateCell(*_blockedTile, container, name);
    if (tint) {
        if (auto* image = cell->GetComponent<Engine::Image>())
            image->SetColor(*tint);
    }
    return cell;
}

// Works in two passes. The first walks the words and creates or shares letter cells in word order;
// the second fills the gaps and puts all cells into the order the container lays them out in. The
// container's old children are destroyed first, and both lists passed in are replaced.
void WordConnectGridManager::BuildLayout(Engine::GridLayoutGroup& container, WordTileList& wordTiles,
                                         LetterTileList& letterTiles)
{
    wordTiles = WordTileList();
    letterTiles = LetterTileList();
    DestroyChildren(container);
    // Every grid built from the layout fills its columns the same way, so the clue panel's copy
    // lies cell for cell over the playing grid.
    SetupLayoutSettings(container);

    const std::vector<WordVector>& vectors = *_gameLayout.WordVectors();
    // Word positions are moved by the bounds' offset before they index the cell grid, so each
    // lookup below uses the shifted position.
    const CrosswordLetterGrid::Bounds bounds = CrosswordLetterGrid::BoundsOf(vectors);
    container.SetConstraintCount(bounds.width);
    auto cells = std::make_shared<TileGrid>(bounds.width, bounds.height);
    auto letters = std::make_shared<LetterGrid>(CrosswordLetterGrid::Build(vectors));

    for (const WordVector& vector : vectors) {
        std::shared_ptr<WordTile> wordTile = WordTile::CreateWordTile(vector.WordHintPair);
        wordTiles.push_back(wordTile);
        wordTile->SetupTile(this);
        // In authoring mode no game state changes reach the tiles, so they are left unsubscribed;
        // DisposeWordTiles ends the subscription made here.
        if (IsPlaying() && _wordConnectManager)
            wordTile->FollowStateUpdates(_wordConnectManager->StateUpdated);

        const std::u16string& word = vector.WordHintPair->Word;
        for (size_t i = 0; i < vector.OccupiedPositions.size(); ++i) {
            const GridPosition cell = vector.OccupiedPositions[i] + bounds.offset;
            Engine::Ref<Engine::GameObject>& slot = cells->At(cell.x, cell.y);
            // An empty slot means this is the first word to reach the cell, and it creates the
            // tile with its own letter. Later words find the slot filled and reuse that tile, so a
            // crossing has one tile, listed once in letterTiles.
            if (!slot) {
                LetterTile* tile = CreateLetterCell(container, CellName("Letter", cell.x, cell.y));
                tile->UpdateColors();
                tile->CompletionAnimationScale = _animationTileScale;
                tile->SetLetter(word.substr(i, 1));
                letterTiles.emplace_back(tile);
                wordTile->AddLetter(tile);
                slot = tile->gameObject();
                continue;
            }
            auto* shared = slot->GetComponent<LetterTile>();
            // The search finds the earliest word holding the tile. It has a match because a slot
            // is filled only together with AddLetter on some word in this list. Both words are
            // then told of each other, so the link can be followed from either side.
            const auto other = std::find_if(wordTiles.begin(), wordTiles.end(),
                                            [shared](const auto& tile) { return tile->ContainsLetterTile(shared); });
            wordTile->AddLetter(shared);
            wordTile->ConnectOverlappingWordTile(shared, other->get());
            (*other)->ConnectOverlappingWordTile(shared, wordTile.get());
        }
    }

    // Sibling order decides where a cell appears. Moving each existing cell to the end, and
    // creating spacers at the end, leaves the children column by column with the highest y first:
    // a 2 by 2 grid ends as (0,1), (0,0), (1,1), (1,0). Skipping the move for letter cells would
    // leave them in word order, ahead of the spacers.
    for (int x = 0; x < bounds.width; ++x) {
        for (int y = bounds.height - 1; y >= 0; --y) {
            Engine::Ref<Engine::GameObject>& slot = cells->At(x, y);
            if (slot)
                slot->transform()->SetAsLastSibling();
            else
                slot = CreateBlockCell(container, CellName("Block", x, y), &spacerColor);
        }
    }
    _gameLayout.SetGridTiles(cells);
    _gameLayout.SetGridLetters(letters);
}

// Shows letters only, without word tiles or entries in the tile lists, so its cells are removed by
// DestroyChildren alone. With no letters the container is left empty. The loops use the same
// column order as BuildLayout, but here cells are created in that order and need no moving.
void WordConnectGridManager::BuildLayoutPreview()
{
    DestroyChildren(*_previewGridLayout);
    SetupLayoutSettings(*_previewGridLayout);
    const std::shared_ptr<LetterGrid>& letters = _gameLayout.GridLetters();
    if (!letters || letters->Empty())
        return;
    _previewGridLayout->SetConstraintCount(letters->Width());
    for (int x = 0; x < letters->Width(); ++x) {
        for (int y = letters->Height() - 1; y >= 0; --y) {
            const char16_t letter = letters->At(x, y);
            // A '$' cell gets the influence tint, a zero character an untinted block, and any
            // other character becomes a letter tile.
            if (letter == u'$') {
                CreateBlockCell(*_previewGridLayout, CellName("Preview Influence", x, y), &influenceTint);
            } else if (letter == u'\0') {
                CreateBlockCell(*_previewGridLayout, CellName("Preview Block", x, y), nullptr);
            } else {
                LetterTile* tile = CreateLetterCell(*_previewGridLayout, CellName("Preview Letter", x, y));
                tile->SetColors(Engine::Color::Black(), Engine::Color::White(), Engine::Color::Black(),
                                Engine::Color::White(), Engine::Color::Black(), Engine::Color::White());
                tile->UpdateColors();
                tile->SetLetter(std::u16string(1, letter));
            }
        }
    }
}

// With nullReset true the list keeps its entries, and the caller is expected to replace it; with
// false it is emptied here, which releases the tiles.
void WordConnectGridManager::DisposeWordTiles(WordTileList& wordTiles, bool nullReset)
{
    for (const auto& tile : wordTiles)
        tile->StopFollowingStateUpdates();
    // Word tiles are plain objects: the list holds the last references to them.
    if (!nullReset)
        wordTiles.clear();
}

void WordConnectGridManager::DisposeLetterTiles(LetterTileList& letterTiles, bool nullReset)
{
    for (const auto& tile : letterTiles) {
        // A reference is null once its tile has been destroyed, for instance with its container's
        // children.
        if (!tile)
            continue;
        if (IsPlaying())
            Engine::Destroy(tile.get());
        else
            Engine::DestroyImmediate(tile.get());
    }
    if (!nullReset)
        letterTiles.clear();
}

// Replaces the word vectors only. The letter grid and the tiles still belong to the previous
// layout until BuildLayout runs again. A configuration with a dictionary must be set before the
// call.
void WordConnectGridManager::GenerateNewVectorLayout()
{
    _gameLayout.SetWordVectors(std::make_shared<std::vector<WordVector>>(AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(
        *_gameData->DictionaryAsset(), _debugAlgorithm, Engine::Random::Shared())));
}

// The saved letters match the saved vectors only if BuildLayout has run since the vectors last
// changed, because the letters are derived there.
void WordConnectGridManager::SaveLayoutToGameData()
{
    _gameData->SetWordVectors(*_gameLayout.WordVectors());
    _gameData->SetCrosswordLetters(_gameLayout.GridLetters());
}

// The layout on show is unaffected until LoadLayoutFromGameData is called. StartGame overwrites
// this choice with the manager's configuration.
void WordConnectGridManager::ChangeGameConfiguration(std::shared_ptr<WordConnectConfigurationData> configuration)
{
    _gameData = std::move(configuration);
}

// Both templates must be set before a build, which copies them without a null check.
void WordConnectGridManager::SetTemplates(LetterTile* letterTile, Engine::GameObject* blockedTile)
{
    _letterTile = letterTile;
    _blockedTile = blockedTile;
}

void WordConnectGridManager::SetContainers(Engine::GridLayoutGroup* gridLayout, Engine::GridLayoutGroup* previewGridLayout)
{
    _gridLayout = gridLayout;
    _previewGridLayout = previewGridLayout;
}

// The tile scale is handed to each letter tile as it is built, so a change here reaches only tiles
// from later builds.
void WordConnectGridManager::SetAnimation(float perWordAnimationDuration, float perLetterAnimationDelay,
                                          float animationTileScale)
{
    _perWordAnimationDuration = perWordAnimationDuration;
    _perLetterAnimationDelay = perLetterAnimationDelay;
    _animationTileScale = animationTileScale;
}

}  // namespace Vyn::WordConnect::Demo
