#pragma once

namespace App {

// What the page's tests read of the game (wordconnect_probe() from JavaScript): where the level
// buttons, the wheel's letters for each word of the level, the results panel's next button and the
// account panel's controls are on the canvas, the stars kept per level and the frames run so far. It only reads; the tests
// play with real pointer and keyboard input through the browser.
class PageProbe {
public:
    PageProbe() = delete;

    // Keeps the probe in the linked program.
    static void Install();
};

}  // namespace App
