/*
 * Turns a word into a mouse drag over the demo's letter wheel. The word is first mapped to indices
 * into the controller's letters, and the drag then uses the same indices on the wheel's own
 * inputs, so both lists have to be in the same order. Presses, moves and the release go to the
 * centers of the buttons through the test driver.
 */
#include "WordConnect/Demo/Support/SpellOnWheel.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/UITestDriver.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

namespace TestSupport {

using namespace Engine;

namespace {

bool SameLetter(char16_t a, char16_t b) { return Text::EqualsIgnoreCase(std::u16string(1, a), std::u16string(1, b)); }

}  // namespace

std::vector<size_t> WheelButtonsFor(const Vyn::WordConnect::WordConnectManager& controller, const std::u16string& word)
{
    const auto& letters = controller.AvailableLetters();
    std::vector<bool> used(letters.size(), false);
    std::vector<size_t> buttons;
    for (const char16_t letter : word) {
        size_t index = 0;
        // Takes the lowest free index: with letters t, o, o the word "oto" gives 1, 0, 2.
        while (index < letters.size() && (used[index] || !SameLetter(letters[index].letter, letter)))
            ++index;
        if (index == letters.size()) {
            ADD_FAILURE() << "no free wheel button for " << Text::ToUtf8(letter) << " of " << Text::ToUtf8(word);
            break;
        }
        used[index] = true;
        buttons.push_back(index);
    }
    return buttons;
}

void DragOverWheel(UITestDriver& driver, const Vyn::WordConnect::Demo::LetterInputUI& wheel, const std::vector<size_t>& buttons,
                   bool release)
{
    if (buttons.empty())
        return;
    const auto pointOf = [&wheel](size_t button) { return UITestDriver::Center(*wheel.LetterInputs()[button]->Rect()); };
    driver.Press(pointOf(buttons.front()));
    for (size_t i = 1; i < buttons.size(); ++i)
        driver.MoveTo(pointOf(buttons[i]));
    // Without the release the mouse stays down, which leaves the drag unfinished for the caller.
    if (release)
        driver.Release(pointOf(buttons.back()));
}

void SpellOnWheel(UITestDriver& driver, const Vyn::WordConnect::WordConnectManager& controller,
                  const Vyn::WordConnect::Demo::LetterInputUI& wheel, const std::u16string& word, bool release)
{
    const std::vector<size_t> buttons = WheelButtonsFor(controller, word);
    // A shorter list means a letter had no button; dragging it would spell only the start of the
    // word.
    if (buttons.size() == word.size())
        DragOverWheel(driver, wheel, buttons, release);
}

}  // namespace TestSupport
