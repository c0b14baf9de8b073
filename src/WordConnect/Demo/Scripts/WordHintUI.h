#pragma once

#include "WordConnect/Demo/Scripts/HintCountUI.h"

namespace Vyn::WordConnect::Demo {

// The word hint button and how many word hints are left.
class WordHintUI : public HintCountUI {
public:
    ENGINE_COMPONENT(WordHintUI)

    HintShop::HintKind Kind() const override { return HintShop::HintKind::Word; }
};

}  // namespace Vyn::WordConnect::Demo
