/*
 * Spreads a level's colour theme over the game screen. Each Initialized event of the manager leads
 * to UpdateColors, which colours single images, then whole lists, then the templates for the
 * letter button, input line and letter tile. Targets that were never set are skipped, so a scene
 * may supply only some of them.
 */
#include "WordConnect/Demo/Scripts/ColorThemeController.h"

namespace Vyn::WordConnect::Demo {

void ColorThemeController::OnEnable()
{
    _wordConnectManager = WordConnectManager::Instance();
    if (_wordConnectManager)
        _wordConnectManager->Initialized.Subscribe(this, &ColorThemeController::LevelInitialized);
}

void ColorThemeController::OnDisable()
{
    if (_wordConnectManager)
        _wordConnectManager->Initialized.Unsubscribe(this, &ColorThemeController::LevelInitialized);
}

// A level without a theme passes null on, and UpdateColors then falls back to the standard theme.
void ColorThemeController::LevelInitialized() { UpdateColors(_wordConnectManager->Configuration()->ColorTheme().get()); }

void ColorThemeController::Paint(const ImageList& images, Engine::Color color)
{
    for (const auto& image : images) {
        if (image)
            image->SetColor(color);
    }
}

void ColorThemeController::UpdateColors(const ColorTheme* colorTheme)
{
    // Refers to the chosen theme without copying it; the pointer is not kept after the call.
    const ColorTheme& theme = colorTheme ? *colorTheme : _standardColorTheme;
    if (_background)
        _background->SetColor(theme.BackgroundColor);
    if (_backgroundGradient)
        _backgroundGradient->SetColor(theme.BackgroundGradientColor);
    if (_backgroundElements)
        _backgroundElements->SetColor(theme.BackgroundElementsColor);
    Paint(_hintButtons, theme.HintButtonColor);
    Paint(_hintHighlights, theme.LightHintButtonColor);
    Paint(_highlightElements, theme.HighlightColor);
    Paint(_lightHighlightElements, theme.LightHighlightColor);
    // The same colour as the background image, so these elements match it.
    Paint(_backgroundColoredElements, theme.BackgroundColor);
    if (_letterInputButton)
        _letterInputButton->SetColors(theme.HighlightColor, theme.LetterInputLetterColor);
    if (_inputLine)
        _inputLine->SetColor(theme.HighlightColor);
    if (_letterTile) {
        // Letter and tile colours go in pairs: regular, hinted, found. The regular letter takes
        // the found colour at alpha 0, so it is invisible until the tile changes state. All six
        // are plain colours, so a swapped pair would still compile.
        _letterTile->SetColors(theme.FoundTileLetterColor.WithAlpha(0.0f), theme.RegularTileColor,
                               theme.HintedTileLetterColor, theme.HintedTileColor, theme.FoundTileLetterColor,
                               theme.FoundTileColor);
    }
}

// Only stores the targets; they take their colours at the next UpdateColors.
void ColorThemeController::SetBackgrounds(Engine::Image* background, Engine::Image* backgroundGradient,
                                          Engine::RawImage* backgroundElements)
{
    _background = background;
    _backgroundGradient = backgroundGradient;
    _backgroundElements = backgroundElements;
}

void ColorThemeController::SetTemplates(LetterInputButton* letterInputButton, InputLine* inputLine, LetterTile* letterTile)
{
    _letterInputButton = letterInputButton;
    _inputLine = inputLine;
    _letterTile = letterTile;
}

}  // namespace Vyn::WordConnect::Demo
