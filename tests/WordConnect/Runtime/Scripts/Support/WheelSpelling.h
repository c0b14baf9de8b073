/*
 * Spells a word by handing the manager one free wheel letter after another, matched by exact case,
 * and then submitting.
 */
#pragma once

#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vyn::WordConnect::Testing {

// Drags over wheel buttons holding these letters (each button once) and releases.
inline void SpellOnWheel(WordConnectManager& manager, const std::u16string& word)
{
    std::vector<bool> used(manager.AvailableLetters().size(), false);
    for (char16_t letter : word) {
        const auto& wheel = manager.AvailableLetters();
        size_t button = 0;
        while (button < wheel.size() && (used[button] || wheel[button].letter != letter))
            ++button;
        // Leaves only this helper: the caller runs on, and the letters entered so far stay in the
        // input unsubmitted.
        ASSERT_LT(button, wheel.size()) << "no free button for a letter of the word";
        used[button] = true;
        manager.HandleLetterInput(wheel[button]);
    }
    manager.SubmitWord();
}

}  // namespace Vyn::WordConnect::Testing
