#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/KeyboardEvent.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

class InputAction;

// Owns the devices, the queue of injected events and the enabled actions. Events queued between
// frames take effect together in the next frame's input step (the first thing of a frame), in
// arrival order; action callbacks run there too. The module steps itself through an
// EarlyUpdate frame hook and clears itself on Application::Reset.
//
// Besides the devices it keeps the legacy pointer: mouse buttons and position, with the primary
// touch acting as the left button while mouse simulation is on (the default).
class InputSystem {
public:
    static Mouse& mouse();
    static Touchscreen& touchscreen();
    static Keyboard& keyboard();
    // Attached devices.
    static std::vector<InputDevice*> devices();
    // Every device, attached or not.
    static const std::array<InputDevice*, 3>& allDevices();

    static void QueueEvent(InputEvent event);
    // Applies the queued events; runs once per frame (later calls in the same frame do nothing), so
    // a module that must see this frame's input may call it first.
    static void Update();

    static const ButtonControl& legacyMouseButton(MouseButton button);
    static Vector2 legacyPointerPosition();
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    static const std::vector<KeyboardEvent>& keyboardEvents();
    static const std::string& inputString();

    // What text entry wants from the platform (the backend shows an on-screen keyboard or places
    // the candidate window over `area`, in screen pixels).
    static bool textInputActive();
    static Rect textInputArea();
    static void SetTextInput(bool active, Rect area);
    // Whether the game reads typed text while no field has the focus; the backend delivers it
    // without asking for an on-screen keyboard.
    static bool typingWanted();
    static void SetTypingWanted(bool wanted);

    static bool enhancedTouchEnabled();
    static void SetEnhancedTouchEnabled(bool enabled);

    static void RegisterAction(InputAction& action);
    static void UnregisterAction(InputAction& action);

    static void Reset();
};

}  // namespace Engine
