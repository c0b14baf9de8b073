#pragma once

#include <string>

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

// Spells `word` with the mouse on the wheel of the level in play: presses on the button of its
// first letter, moves over those of the others (the driver runs a frame after each) and, when
// asked, releases on the last. Letters match in either case; a letter the word repeats takes the
// next button showing it. A letter without a free button fails the test before anything is pressed.
void SpellOnWheel(Engine::UITestDriver& driver, const Vyn::WordConnect::WordConnectManager& controller,
                  const Vyn::WordConnect::Demo::LetterInputUI& wheel, const std::u16string& word, bool release = true);

}  // namespace TestSupport
