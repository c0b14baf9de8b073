#pragma once

#include "WordConnect/Demo/Scripts/HintCountUI.h"

namespace Vyn::WordConnect::Demo {

// The clue hint button: available while clues are left and some remaining word's clue is unseen.
class DescriptiveHintButtonUI : public HintCountUI {
public:
    ENGINE_COMPONENT(DescriptiveHintButtonUI)

    HintShop::HintKind Kind() const override { return HintShop::HintKind::Clue; }
};

}  // namespace Vyn::WordConnect::Demo
