/*
 * Holds the colour targets of the game screen and the theme to use when a level brings none. Scene
 * set-up hands over single targets through setters and fills the groups through the list
 * accessors. While enabled, the component repaints on every Initialized event, and UpdateColors
 * may also be called directly. The set-up methods paint nothing themselves, so a target added
 * after a repaint waits for the next one.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "WordConnect/Demo/Scripts/InputLine.h"
#include "WordConnect/Demo/Scripts/LetterInputButton.h"
#include "WordConnect/Demo/Scripts/LetterTile.h"
#include "WordConnect/Runtime/Scripts/ColorTheme.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <memory>
#include <vector>

namespace Vyn::WordConnect::Demo {

// Paints the game screen with the level's colour theme when a level is initialised, templates
// included, so that everything built for the level afterwards carries the theme.
class ColorThemeController : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ColorThemeController)

    using ImageList = std::vector<Engine::Ref<Engine::Image>>;

    // A null theme paints the standard one.
    void UpdateColors(const ColorTheme* colorTheme);

    // Scene set-up
    void SetStandardColorTheme(ColorTheme theme) { _standardColorTheme = std::move(theme); }
    const ColorTheme& StandardColorTheme() const { return _standardColorTheme; }
    void SetBackgrounds(Engine::Image* background, Engine::Image* backgroundGradient, Engine::RawImage* backgroundElements);
    void SetTemplates(LetterInputButton* letterInputButton, InputLine* inputLine, LetterTile* letterTile);
    // This and the accessors below return the list itself, so set-up code adds images in place.
    ImageList& HintButtons() { return _hintButtons; }
    ImageList& HintHighlights() { return _hintHighlights; }
    ImageList& HighlightElements() { return _highlightElements; }
    ImageList& LightHighlightElements() { return _lightHighlightElements; }
    ImageList& BackgroundColoredElements() { return _backgroundColoredElements; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelInitialized();
    // Skips empty Refs, so a list may outlive some of its images.
    static void Paint(const ImageList& images, Engine::Color color);

    // Set on enabling and kept, so that disabling unsubscribes from the same manager; empty when
    // there was none.
    Engine::Ref<WordConnectManager> _wordConnectManager;
    // Default-constructed until SetStandardColorTheme replaces it.
    ColorTheme _standardColorTheme;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _backgroundGradient;
    Engine::Ref<Engine::RawImage> _backgroundElements;
    ImageList _hintButtons;
    ImageList _hintHighlights;
    // The button and the input line both take the highlight colour, so they match
    // `_highlightElements`.
    Engine::Ref<LetterInputButton> _letterInputButton;
    Engine::Ref<InputLine> _inputLine;
    Engine::Ref<LetterTile> _letterTile;
    ImageList _highlightElements;
    ImageList _lightHighlightElements;
    ImageList _backgroundColoredElements;
};

}  // namespace Vyn::WordConnect::Demo
