#include "WordConnect/Demo/Support/SpellOnWheel.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/UITestDriver.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace TestSupport {

using namespace Engine;

namespace {

bool SameLetter(char16_t a, char16_t b) { return Text::EqualsIgnoreCase(std::u16string(1, a), std::u16string(1, b)); }

// The indices of the wheel's buttons that spell `word`, up to its first letter without a free button.
std::vector<size_t> ButtonsSpelling(const Vyn::WordConnect::WordConnectManager& controller, const std::u16string& word)
{
    const auto& letters = controller.AvailableLetters();
    std::vector<bool> used(letters.size(), false);
    std::vector<size_t> buttons;
    for (const char16_t letter : word) {
        size_t index = 0;
        while (index < letters.size() && (used[index] || !SameLetter(letters[index].letter, letter)))
            ++index;
        if (index == letters.size())
            break;
        used[index] = true;
        buttons.push_back(index);
    }
    return buttons;
}

}  // namespace

void SpellOnWheel(UITestDriver& driver, const Vyn::WordConnect::WordConnectManager& controller,
                  const Vyn::WordConnect::Demo::LetterInputUI& wheel, const std::u16string& word, bool release)
{
    const std::vector<size_t> buttons = ButtonsSpelling(controller, word);
    if (buttons.size() < word.size()) {
        ADD_FAILURE() << "no free wheel button for " << Text::ToUtf8(word[buttons.size()]) << " of " << Text::ToUtf8(word);
        return;
    }
    if (buttons.empty())
        return;
    Vector2 point = UITestDriver::Center(*wheel.LetterInputs()[buttons.front()]->Rect());
    driver.Press(point);
    for (size_t i = 1; i < buttons.size(); ++i) {
        point = UITestDriver::Center(*wheel.LetterInputs()[buttons[i]]->Rect());
        driver.MoveTo(point);
    }
    if (release)
        driver.Release(point);
}

}  // namespace TestSupport
