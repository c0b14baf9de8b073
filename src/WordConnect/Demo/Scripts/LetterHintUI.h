#pragma once

#include "WordConnect/Demo/Scripts/HintCountUI.h"

namespace Vyn::WordConnect::Demo {

// The letter hint button and how many letter hints are left.
class LetterHintUI : public HintCountUI {
public:
    ENGINE_COMPONENT(LetterHintUI)

    HintShop::HintKind Kind() const override { return HintShop::HintKind::Letter; }
};

}  // namespace Vyn::WordConnect::Demo
