#pragma once

#include "WordConnect/Runtime/Scripts/ColorTheme.h"

namespace Vyn::WordConnect {

// The theme built into the game screen for a level that names none: deep violet with warm orange
// accents. The content checks read it through `wordconnect-author theme`, as they read the files.
class DefaultColorTheme {
public:
    static constexpr const char* Name = "Built-in";

    static ColorTheme Get();
};

}  // namespace Vyn::WordConnect
