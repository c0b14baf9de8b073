#pragma once

#include "WordConnect/Runtime/Scripts/IBonusWordBook.h"

namespace Vyn::WordConnect::Demo {

// The bonus words of the active profile's levels as the progress store keeps them; each new one
// earns its coins in the same save.
class BonusWordBook final : public IBonusWordBook {
public:
    std::vector<std::u16string> FoundIn(int levelNumber) override;
    void Record(int levelNumber, const std::u16string& word) override;
};

}  // namespace Vyn::WordConnect::Demo
