#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/KeyboardEvent.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The legacy input queries, and the one way input gets in: the platform backend and tests inject
// events here, and they take effect at the next frame's input step. Positions are screen pixels
// with y up from the bottom.
class Input {
public:
    // Mouse buttons (0 left, 1 right, 2 middle). The primary touch also drives button 0 and the
    // position while simulateMouseWithTouches() is on.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Touches of this frame (those that ended this frame included), in slot order.
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8), and the key presses and texts of this frame in order.
    static const std::string& inputString();
    static const std::vector<KeyboardEvent>& keyboardEvents();

    // A focused text field asks for text entry (on-screen keyboard, candidate window over `area`).
    static void BeginTextInput(Rect area);
    static void EndTextInput();
    static bool textInputActive();
    static Rect textInputArea();
    // The game reads typed letters (a hardware keyboard, an input method) with no field focused;
    // no on-screen keyboard is asked for.
    static void ListenForTyping(bool listen);
    static bool listeningForTyping();

    // Injection.
    static void InjectPointerDown(Vector2 position, MouseButton button = MouseButton::Left);
    static void InjectPointerMove(Vector2 position);
    static void InjectPointerUp(Vector2 position, MouseButton button = MouseButton::Left);
    static void InjectScroll(Vector2 delta);
    static void InjectTouchBegin(int touchId, Vector2 position);
    static void InjectTouchMove(int touchId, Vector2 position);
    static void InjectTouchEnd(int touchId, Vector2 position);
    static void InjectTouchCancel(int touchId, Vector2 position);
    static void InjectKeyDown(KeyCode key, bool repeat = false);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string_view utf8);
    static void InjectDeviceAdded(InputDeviceType device);
    static void InjectDeviceRemoved(InputDeviceType device);
};

}  // namespace Engine
