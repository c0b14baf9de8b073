#pragma once

#include "WordConnect/Runtime/Scripts/ColorTheme.h"

namespace Vyn::WordConnect {

// The theme built into the game screen for a level that names none: the "Standard" theme, made
// from its asset Themes/Standard.json when the game is built. The content checks read it through
// `wordconnect-author theme`, as they read the files.
class DefaultColorTheme {
public:
    static constexpr const char* Name = "Standard";

    static ColorTheme Get();
};

}  // namespace Vyn::WordConnect
