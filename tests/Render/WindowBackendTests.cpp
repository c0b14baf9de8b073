#include "Render/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace RenderTests {
namespace {

// Mend: SDL can fall back to a driver without a display at the real start even when the probe
// before found one (no window, no error, a busy core); the window refuses it there too.
TEST(WindowBackendTest, ADriverThatShowsNothingAtTheRealStartIsRefused)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        Render::WindowBackend window(300, 500, "test");
        ADD_FAILURE() << "a window was opened on the dummy driver";
    } catch (const Render::WindowBackend::NoDisplay& noDisplay) {
        EXPECT_EQ(std::string(noDisplay.what()), "SDL found no display, only its 'dummy' video driver");
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace RenderTests
