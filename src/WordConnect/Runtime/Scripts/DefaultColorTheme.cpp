#include "WordConnect/Runtime/Scripts/DefaultColorTheme.h"

namespace Vyn::WordConnect {
namespace {

Engine::Color Hex(unsigned rgb, float alpha = 1.0f)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace

ColorTheme DefaultColorTheme::Get()
{
    ColorTheme theme;
    theme.AssetName = Name;
    theme.BackgroundColor = Hex(0x2B1B5A);
    theme.BackgroundGradientColor = Hex(0x8E44AD);
    theme.BackgroundElementsColor = Hex(0xFFFFFF, 0.07f);
    theme.HighlightColor = Hex(0xB35B0D);
    theme.LightHighlightColor = Hex(0xFFD8A8);
    theme.LetterInputLetterColor = Hex(0x3B296B);
    theme.HintButtonColor = Hex(0xC4B8E4);
    theme.LightHintButtonColor = Hex(0xF2C94C);
    theme.FoundTileColor = Hex(0xF2994A);
    theme.FoundTileLetterColor = Hex(0x3B296B);
    theme.HintedTileColor = Hex(0xFFFFFF);
    theme.HintedTileLetterColor = Hex(0xB35F14);
    theme.RegularTileColor = Hex(0xFFFFFF, 0.92f);
    return theme;
}

}  // namespace Vyn::WordConnect
