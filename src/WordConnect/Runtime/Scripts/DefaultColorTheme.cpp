#include "WordConnect/Runtime/Scripts/DefaultColorTheme.h"

namespace Vyn::WordConnect {
namespace {

// As the theme files give a colour: 8-bit channels.
Engine::Color FromBytes(int r, int g, int b, int a)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace

ColorTheme DefaultColorTheme::Get()
{
    ColorTheme theme;
    theme.AssetName = Name;
#include "WordConnect/Runtime/Scripts/StandardColorTheme.inc"
    return theme;
}

}  // namespace Vyn::WordConnect
