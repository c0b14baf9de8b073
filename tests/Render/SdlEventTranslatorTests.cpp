/*
 * Checks that SDL events fed to the translator come out as engine state: screen size, mouse,
 * touches, keys, typed text, quit, pause and focus. Most tests build an SDL event by hand and pass
 * it to Send, which translates it and steps the host one frame, then read the engine's shared
 * input state. Results that hold for one frame must be read before the next Send.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Input/InputSystem.h"
#include "Render/SdlEventTranslator.h"
#include "Render/SdlPtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RenderTests {
namespace {

// A translator over a software renderer without a window: window units are renderer pixels.
class SdlEventTranslatorTest : public testing::Test {
protected:
    // The null window leaves the renderer's 200 by 400 output as the source of the size. Members
    // are built in declaration order, so the surface exists before the renderer that draws on it
    // and outlives it on destruction.
    SdlEventTranslatorTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 200, 400, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          translator_(nullptr, renderer_.get())
    {
    }

    void Send(SDL_Event event)
    {
        translator_.Handle(event);
        host_.Step();
    }

    Engine::TestHost host_{720, 1280};
    Render::SdlPtr<SDL_Surface> surface_;
    Render::SdlPtr<SDL_Renderer> renderer_;
    Render::SdlEventTranslator translator_;
};

TEST_F(SdlEventTranslatorTest, ScreenIsTheRendererOutput)
{
    // No event is sent first: building the translator is enough to replace the host's 720 by 1280
    // with the renderer's size.
    EXPECT_EQ(Engine::Screen::width(), 200);
    EXPECT_EQ(Engine::Screen::height(), 400);
    EXPECT_EQ(Engine::Screen::safeArea(), (Engine::Rect{0, 0, 200, 400}));
}

TEST_F(SdlEventTranslatorTest, PointerAndTouchPositionsCountUpFromTheBottom)
{
    SDL_Event down{};
    // SDL counts y down from the top, so y 100 on an output 400 high is 300 from the bottom.
    down.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 50, 100};
    Send(down);
    const Engine::Mouse& mouse = Engine::InputSystem::mouse();
    EXPECT_TRUE(mouse.leftButton().wasPressedThisFrame());
    EXPECT_EQ(mouse.position(), (Engine::Vector2{50, 300}));

    SDL_Event finger{};
    // Finger positions are fractions of the output: 0.25 of 200 is x 50, and 0.75 of 400 is 300
    // from the top, so 100 from the bottom.
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 0.25f, 0.75f, 0, 0, 1, 0};
    Send(finger);
    const Engine::TouchControl& touch = Engine::InputSystem::touchscreen().primaryTouch();
    EXPECT_EQ(touch.position(), (Engine::Vector2{50, 100}));
}

// SDL finger ids are arbitrary 64-bit values; -1 would otherwise read as the mouse.
TEST_F(SdlEventTranslatorTest, FingersGetSmallTouchIdsThatNeverMeetTheMouse)
{
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.tfinger = {type, 0, 1, id, 0.5f, 0.5f, 0, 0, 1, 0};
        return event;
    };
    const auto idsInProgress = [] {
        std::vector<int> ids;
        for (const Engine::TouchControl& touch : Engine::InputSystem::touchscreen().touches()) {
            if (touch.isInProgress())
                ids.push_back(touch.touchId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    Send(finger(SDL_FINGERDOWN, -1));
    // This id does not fit in 32 bits, and its low 32 bits are all zero, so cutting it down to an
    // int would lose it.
    Send(finger(SDL_FINGERDOWN, SDL_FingerID{1} << 40));
    EXPECT_EQ(idsInProgress(), (std::vector<int>{0, 1}));

    Send(finger(SDL_FINGERUP, -1));
    Send(finger(SDL_FINGERDOWN, 99));  // the lifted finger's id is free again
    EXPECT_EQ(idsInProgress(), (std::vector<int>{0, 1}));
}

TEST_F(SdlEventTranslatorTest, KeysTextAndQuitReachTheEngine)
{
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_Q;
    Send(key);
    EXPECT_TRUE(Engine::InputSystem::keyboard().key(Engine::KeyCode::Q).wasPressedThisFrame());

    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // The bounded print keeps within SDL's fixed text array and ends it with a null; the letter
    // takes several bytes in UTF-8.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ệ");
    Send(text);
    EXPECT_EQ(Engine::InputSystem::inputString(), "ệ");

    key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;  // Android's Back key
    Send(key);
    EXPECT_TRUE(Engine::InputSystem::keyboard().key(Engine::KeyCode::Back).wasPressedThisFrame());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handled without a step: the quit request must be visible at once.
    translator_.Handle(quit);
    EXPECT_TRUE(Engine::Application::quitRequested());
}

// A game that reads typed letters with no field focused gets SDL's text input (on the desktop,
// where it shows no on-screen keyboard), and lets it go again.
TEST_F(SdlEventTranslatorTest, TypingWithoutAFieldTurnsTextInputOnAndOff)
{
    Engine::InputSystem::SetTypingWanted(true);
    translator_.SyncTextInput();
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_HasScreenKeyboardSupport() ? SDL_FALSE : SDL_TRUE);
    Engine::InputSystem::SetTypingWanted(false);
    translator_.SyncTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// Records what a behaviour hears of the application's pause and focus.
class LifecycleListener : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LifecycleListener)
    std::vector<std::string> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

TEST_F(SdlEventTranslatorTest, FocusAndBackgroundReachBehaviours)
{
    auto* listener = Engine::GameObject::Create("listener")->AddComponent<LifecycleListener>();
    // The exact list checked at the end also shows that this first step reports neither pause nor
    // focus.
    host_.Step();
    // Window events carry their kind in a second field, while background and foreground moves are
    // event types of their own, hence two builders.
    const auto window = [](Uint8 what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    };
    const auto app = [](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    };
    Send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(app(SDL_APP_WILLENTERBACKGROUND));
    Send(app(SDL_APP_DIDENTERFOREGROUND));
    Send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
}  // namespace RenderTests
