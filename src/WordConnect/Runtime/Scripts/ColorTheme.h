/*
 * Holds the colours of one theme together with its asset name as plain values, with no checks or
 * behaviour beyond comparison.
 */
#pragma once

#include "Engine/Core/Color.h"

#include <string>

namespace Vyn::WordConnect {

// The palette of the game screen (an asset; its file is Themes/<AssetName>.json).
struct ColorTheme {
    std::string AssetName;

    Engine::Color BackgroundColor;
    Engine::Color BackgroundGradientColor;
    Engine::Color BackgroundElementsColor;
    Engine::Color HighlightColor;
    Engine::Color LightHighlightColor;
    Engine::Color LetterInputLetterColor;
    Engine::Color HintButtonColor;
    Engine::Color LightHintButtonColor;
    Engine::Color FoundTileColor;
    Engine::Color FoundTileLetterColor;
    Engine::Color HintedTileColor;
    Engine::Color HintedTileLetterColor;
    Engine::Color RegularTileColor;

    // Compares member by member, name included, so two themes with equal colours but different
    // names are unequal.
    bool operator==(const ColorTheme&) const = default;
};

}  // namespace Vyn::WordConnect
