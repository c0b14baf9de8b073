#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
class UITestDriver;
}
namespace Vyn::WordConnect {
class WordConnectManager;
}
namespace Vyn::WordConnect::Demo {
class LetterInputUI;
}

namespace TestSupport {

// The wheel's buttons (indices of the level's letters) that spell `word`, in order. Letters match
// in either case; a letter the word repeats takes the next button showing it. A letter without a
// free button fails the test, and the list stops before it.
std::vector<size_t> WheelButtonsFor(const Vyn::WordConnect::WordConnectManager& controller, const std::u16string& word);

// With the mouse: presses on the first of these buttons, moves over the others (the driver runs a
// frame after each) and, when asked, releases on the last.
void DragOverWheel(Engine::UITestDriver& driver, const Vyn::WordConnect::Demo::LetterInputUI& wheel,
                   const std::vector<size_t>& buttons, bool release = true);

// Drags over the buttons that spell `word` on the wheel of the level in play; nothing is pressed
// when a letter has no free button.
void SpellOnWheel(Engine::UITestDriver& driver, const Vyn::WordConnect::WordConnectManager& controller,
                  const Vyn::WordConnect::Demo::LetterInputUI& wheel, const std::u16string& word, bool release = true);

}  // namespace TestSupport
