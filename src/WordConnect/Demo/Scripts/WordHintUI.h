#pragma once

#include "WordConnect/Demo/Scripts/HintCountUI.h"

namespace Vyn::WordConnect::Demo {

// The word hint button and how many word hints are left.
class WordHintUI : public HintCountUI {
public:
    ENGINE_COMPONENT(WordHintUI)

    void UpdateUI(const WordConnectState& state) override;
};

}  // namespace Vyn::WordConnect::Demo
