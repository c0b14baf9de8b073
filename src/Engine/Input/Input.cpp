/*
 * Answers input queries from the state InputSystem holds, and turns injected input into events for
 * its queue. The two halves meet only through that queue: an inject call changes no button, key or
 * position itself, so a query made right after it gives the old answer until InputSystem::Update
 * has applied the event. Button and key queries first map their argument to a control, null for an
 * invalid one, and then read one flag of it.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {
namespace {

// Checked before the number becomes an index into the legacy buttons: -1 or 3 makes LegacyButton
// return null, and the queries answer false.
bool IsMouseButton(int button) { return button >= 0 && button <= static_cast<int>(MouseButton::Middle); }

const ButtonControl* LegacyButton(int button)
{
    return IsMouseButton(button) ? &InputSystem::legacyMouseButton(static_cast<MouseButton>(button)) : nullptr;
}

// None and Count stand for no key, so the key queries answer false for them without a lookup.
const ButtonControl* KeyControl(KeyCode key)
{
    if (key == KeyCode::None || key == KeyCode::Count)
        return nullptr;
    return &InputSystem::keyboard().key(key);
}

// PointerMove and Scroll carry the default button too, but ApplyPointer returns before it reads
// it.
void Queue(InputEvent::Type type, Vector2 position, MouseButton button = MouseButton::Left)
{
    InputEvent event;
    event.type = type;
    event.position = position;
    event.button = button;
    InputSystem::QueueEvent(std::move(event));
}

void QueueTouch(InputEvent::Type type, int touchId, Vector2 position)
{
    InputEvent event;
    event.type = type;
    event.touchId = touchId;
    event.position = position;
    InputSystem::QueueEvent(std::move(event));
}

void QueueKey(InputEvent::Type type, KeyCode key, bool repeat)
{
    InputEvent event;
    event.type = type;
    event.key = key;
    event.repeat = repeat;
    InputSystem::QueueEvent(std::move(event));
}

void QueueDevice(InputEvent::Type type, InputDeviceType device)
{
    InputEvent event;
    event.type = type;
    event.device = device;
    InputSystem::QueueEvent(std::move(event));
}

}  // namespace

bool Input::GetMouseButton(int button)
{
    const ButtonControl* control = LegacyButton(button);
    return control && control->isPressed();
}

bool Input::GetMouseButtonDown(int button)
{
    const ButtonControl* control = LegacyButton(button);
    return control && control->wasPressedThisFrame();
}

bool Input::GetMouseButtonUp(int button)
{
    const ButtonControl* control = LegacyButton(button);
    return control && control->wasReleasedThisFrame();
}

// Follows the mouse and, while simulation is on, the primary touch, whichever moved last. The
// scroll delta comes from the mouse alone.
Vector2 Input::mousePosition() { return InputSystem::legacyPointerPosition(); }
Vector2 Input::mouseScrollDelta() { return InputSystem::mouse().scroll(); }
bool Input::mousePresent() { return InputSystem::mouse().added(); }
bool Input::simulateMouseWithTouches() { return InputSystem::simulateMouseWithTouches(); }
void Input::SetSimulateMouseWithTouches(bool simulate) { InputSystem::SetSimulateMouseWithTouches(simulate); }

// Slots in phase None are skipped, so an index into the result is not a slot number: with slot 0
// idle and slot 1 in use, GetTouch(0) returns the touch of slot 1. The list is built anew on each
// call, also for touchCount and GetTouch, so a loop over many touches does better to take it once.
std::vector<Touch> Input::touches()
{
    std::vector<Touch> result;
    for (const TouchControl& touch : InputSystem::touchscreen().touches()) {
        if (touch.phase() != TouchPhase::None)
            result.push_back({touch.touchId(), touch.position(), touch.phase()});
    }
    return result;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

// An index outside the list, negative ones included, gives a default Touch.
Touch Input::GetTouch(int index)
{
    const std::vector<Touch> all = touches();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : Touch{};
}

// False at start-up; the first applied touch event or an added touchscreen turns it on.
bool Input::touchSupported() { return InputSystem::touchscreen().added(); }

bool Input::GetKey(KeyCode key)
{
    const ButtonControl* control = KeyControl(key);
    return control && control->isPressed();
}

bool Input::GetKeyDown(KeyCode key)
{
    const ButtonControl* control = KeyControl(key);
    return control && control->wasPressedThisFrame();
}

bool Input::GetKeyUp(KeyCode key)
{
    const ButtonControl* control = KeyControl(key);
    return control && control->wasReleasedThisFrame();
}

const std::string& Input::inputString() { return InputSystem::inputString(); }
const std::vector<KeyboardEvent>& Input::keyboardEvents() { return InputSystem::keyboardEvents(); }

void Input::BeginTextInput(Rect area) { InputSystem::SetTextInput(true, area); }
// The empty rectangle replaces the area of the field that had text entry before.
void Input::EndTextInput() { InputSystem::SetTextInput(false, {}); }
bool Input::textInputActive() { return InputSystem::textInputActive(); }
Rect Input::textInputArea() { return InputSystem::textInputArea(); }
void Input::ListenForTyping(bool listen) { InputSystem::SetTypingWanted(listen); }
bool Input::listeningForTyping() { return InputSystem::typingWanted(); }

void Input::InjectPointerDown(Vector2 position, MouseButton button) { Queue(InputEvent::Type::PointerDown, position, button); }
void Input::InjectPointerMove(Vector2 position) { Queue(InputEvent::Type::PointerMove, position); }
void Input::InjectPointerUp(Vector2 position, MouseButton button) { Queue(InputEvent::Type::PointerUp, position, button); }
// The delta travels in the event's position field; it does not move the pointer.
void Input::InjectScroll(Vector2 delta) { Queue(InputEvent::Type::Scroll, delta); }

void Input::InjectTouchBegin(int touchId, Vector2 position) { QueueTouch(InputEvent::Type::TouchBegin, touchId, position); }
void Input::InjectTouchMove(int touchId, Vector2 position) { QueueTouch(InputEvent::Type::TouchMove, touchId, position); }
void Input::InjectTouchEnd(int touchId, Vector2 position) { QueueTouch(InputEvent::Type::TouchEnd, touchId, position); }
void Input::InjectTouchCancel(int touchId, Vector2 position) { QueueTouch(InputEvent::Type::TouchCancel, touchId, position); }

// A repeat of a held key shows up in keyboardEvents but does not make GetKeyDown true again.
void Input::InjectKeyDown(KeyCode key, bool repeat) { QueueKey(InputEvent::Type::KeyDown, key, repeat); }
void Input::InjectKeyUp(KeyCode key) { QueueKey(InputEvent::Type::KeyUp, key, false); }

// Copies the text, since the event outlasts this call and the caller's buffer may not.
void Input::InjectText(std::string_view utf8)
{
    InputEvent event;
    event.type = InputEvent::Type::Text;
    event.text = std::string(utf8);
    InputSystem::QueueEvent(std::move(event));
}

void Input::InjectDeviceAdded(InputDeviceType device) { QueueDevice(InputEvent::Type::DeviceAdded, device); }
void Input::InjectDeviceRemoved(InputDeviceType device) { QueueDevice(InputEvent::Type::DeviceRemoved, device); }

}  // namespace Engine
