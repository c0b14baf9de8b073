#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include <memory>
#include <string>
#include <vector>

namespace ScreenTests {

struct PlacedWord {
    std::u16string word;
    int x;
    int y;
    bool isDown;
    std::u16string hint;
};

// A level with the given stored layout; its dictionary holds the same words.
std::shared_ptr<Vyn::WordConnect::WordConnectConfigurationData> MakeLevel(const std::vector<PlacedWord>& words,
                                                                          int letterHints = 2, int wordHints = 1,
                                                                          int clueHints = 1);

// "stone" across at (0, 0), "notes" down through its n, "set" down from its s: five letters.
std::shared_ptr<Vyn::WordConnect::WordConnectConfigurationData> StoneLevel();

}  // namespace ScreenTests
