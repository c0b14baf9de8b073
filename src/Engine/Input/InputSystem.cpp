/*
 * Holds the engine's input state and advances it once per frame. QueueEvent collects events;
 * Update, run by a frame hook in EarlyUpdate, clears the per-frame data and applies the queued
 * events one by one to the devices and the legacy pointer. After each event it tells the
 * registered actions which buttons changed, so callbacks see the state as of that event.
 * Everything is kept in one InputState, reached through state(), which also registers the hooks on
 * first use.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputAction.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int legacyButtonCount = 3;

struct InputState {
    Mouse mouse;
    Touchscreen touchscreen;
    Keyboard keyboard;
    // Bindings are matched against the devices in this order. The pointers lead to members of this
    // same object, so it has to stay where it was built.
    std::array<InputDevice*, 3> devices{&mouse, &touchscreen, &keyboard};
    std::vector<InputEvent> queue;
    std::vector<InputAction*> actions;
    // These belong to no device and are only polled: their changes are never passed to actions.
    std::array<ButtonControl, legacyButtonCount> legacyButtons{
        ButtonControl(nullptr, "leftButton"), ButtonControl(nullptr, "rightButton"),
        ButtonControl(nullptr, "middleButton")};
    Vector2 legacyPosition;
    bool simulateMouseWithTouches = true;
    std::vector<KeyboardEvent> keyboardEvents;
    std::string inputString;
    bool textInputActive = false;
    Rect textInputArea;
    bool typingWanted = false;
    bool enhancedTouch = false;
    int updatedFrame = -1;

    InputState() { AttachDefaultDevices(); }
    // The touchscreen counts as attached only once a touch event or a DeviceAdded event has been
    // applied.
    void AttachDefaultDevices()
    {
        mouse.SetAdded(true);
        keyboard.SetAdded(true);
        touchscreen.SetAdded(false);
    }
};

void RegisterHooks()
{
    Application::AddFrameHook(FramePhase::EarlyUpdate, [] { InputSystem::Update(); });
    Application::AddResetHook([] { InputSystem::Reset(); });
}

// Built on the first call, so static initializers in other files can use the input system in
// whatever order they run. The second static makes the hooks register just once, after the state
// exists.
InputState& state()
{
    static InputState s;
    static const bool hooksRegistered = (RegisterHooks(), true);
    (void)hooksRegistered;
    return s;
}

// Registers the frame hook when the program starts, ahead of hooks that modules add later.
[[maybe_unused]] const bool registeredAtStart = (state(), true);

// Clears what lasts one frame. Held legacy buttons and the legacy position carry over.
void BeginFrame(InputState& s)
{
    s.mouse.BeginFrame();
    s.touchscreen.BeginFrame();
    s.keyboard.BeginFrame();
    for (ButtonControl& button : s.legacyButtons)
        button.BeginFrame();
    s.keyboardEvents.clear();
    s.inputString.clear();
}

// Works out the held state from all its sources instead of from the event. If the mouse still
// holds the left button when the primary touch lifts, held stays true, Set sees no change and no
// release is reported.
void UpdateLegacyButton(InputState& s, MouseButton button)
{
    bool held = s.mouse.button(button).isPressed();
    if (button == MouseButton::Left && s.simulateMouseWithTouches)
        held = held || s.touchscreen.primaryTouch().press().isPressed();
    s.legacyButtons[static_cast<int>(button)].Set(held);
}

void ApplyPointer(InputState& s, const InputEvent& e, ButtonChanges& changes)
{
    // An event from the mouse proves it is there, so it attaches the mouse again even after a
    // removal.
    s.mouse.SetAdded(true);
    if (e.type == InputEvent::Type::Scroll) {
        s.mouse.AddScroll(e.position);
        return;
    }
    s.mouse.SetPosition(e.position);
    s.legacyPosition = e.position;
    if (e.type == InputEvent::Type::PointerMove)
        return;
    ButtonControl& button = s.mouse.buttonControl(e.button);
    if (button.Set(e.type == InputEvent::Type::PointerDown))
        changes.push_back(&button);
    // Has to follow the Set above, because it reads the mouse button's new state.
    UpdateLegacyButton(s, e.button);
}

void ApplyTouch(InputState& s, const InputEvent& e, ButtonChanges& changes)
{
    Touchscreen& screen = s.touchscreen;
    screen.SetAdded(true);
    switch (e.type) {
    case InputEvent::Type::TouchBegin: screen.BeginTouch(e.touchId, e.position, changes); break;
    case InputEvent::Type::TouchMove: screen.MoveTouch(e.touchId, e.position); break;
    case InputEvent::Type::TouchEnd: screen.EndTouch(e.touchId, e.position, TouchPhase::Ended, changes); break;
    // Apply sends only touch events here, so the default case is TouchCancel.
    default: screen.EndTouch(e.touchId, e.position, TouchPhase::Canceled, changes); break;
    }
    if (!s.simulateMouseWithTouches)
        return;
    const TouchControl& primary = screen.primaryTouch();
    // Only the primary touch moves the legacy position; an event of a second finger leaves it
    // alone.
    if (primary.phase() != TouchPhase::None && primary.touchId() == e.touchId)
        s.legacyPosition = primary.position();
    UpdateLegacyButton(s, MouseButton::Left);
}

void ApplyKeyboard(InputState& s, const InputEvent& e, ButtonChanges& changes)
{
    s.keyboard.SetAdded(true);
    if (e.type == InputEvent::Type::Text) {
        s.inputString += e.text;
        s.keyboardEvents.push_back({KeyboardEvent::Type::Text, KeyCode::None, false, e.text});
        return;
    }
    if (e.key == KeyCode::None || e.key == KeyCode::Count)
        return;
    const bool down = e.type == InputEvent::Type::KeyDown;
    ButtonControl& key = s.keyboard.keyControl(e.key);
    // A repeated KeyDown finds the key already held, so Set returns false and actions hear
    // nothing, yet the event is still listed below with its repeat flag. Key releases are not
    // listed.
    if (key.Set(down))
        changes.push_back(&key);
    if (down)
        s.keyboardEvents.push_back({KeyboardEvent::Type::KeyDown, e.key, e.repeat, {}});
}

// A removed device lets go of everything first, so actions it held are canceled.
void ReleaseDevice(InputState& s, InputDeviceType type, ButtonChanges& changes)
{
    switch (type) {
    case InputDeviceType::Mouse:
        for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
            if (s.mouse.buttonControl(button).Set(false))
                changes.push_back(&s.mouse.buttonControl(button));
            // The left legacy button stays held if simulation is on and the primary touch is still
            // pressed.
            UpdateLegacyButton(s, button);
        }
        break;
    case InputDeviceType::Touchscreen:
        for (const TouchControl& touch : s.touchscreen.touches()) {
            if (touch.isInProgress())
                s.touchscreen.EndTouch(touch.touchId(), touch.position(), TouchPhase::Canceled, changes);
        }
        UpdateLegacyButton(s, MouseButton::Left);
        break;
    case InputDeviceType::Keyboard:
        for (int k = 1; k < keyCodeCount; ++k) {
            ButtonControl& key = s.keyboard.keyControl(static_cast<KeyCode>(k));
            if (key.Set(false))
                changes.push_back(&key);
        }
        break;
    }
}

InputDevice& DeviceOfType(InputState& s, InputDeviceType type)
{
    switch (type) {
    case InputDeviceType::Touchscreen: return s.touchscreen;
    case InputDeviceType::Keyboard: return s.keyboard;
    case InputDeviceType::Mouse: break;
    }
    return s.mouse;
}

void Apply(InputState& s, const InputEvent& e, ButtonChanges& changes)
{
    using Type = InputEvent::Type;
    switch (e.type) {
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
    case Type::Scroll: ApplyPointer(s, e, changes); break;
    case Type::TouchBegin:
    case Type::TouchMove:
    case Type::TouchEnd:
    case Type::TouchCancel: ApplyTouch(s, e, changes); break;
    case Type::KeyDown:
    case Type::KeyUp:
    case Type::Text: ApplyKeyboard(s, e, changes); break;
    case Type::DeviceAdded: DeviceOfType(s, e.device).SetAdded(true); break;
    // Actions are told after Apply returns, so their callbacks already find the device detached
    // and its buttons up.
    case Type::DeviceRemoved:
        ReleaseDevice(s, e.device, changes);
        DeviceOfType(s, e.device).SetAdded(false);
        break;
    }
}

// Callbacks may enable, disable or destroy actions: each is looked up again before it is told.
void NotifyActions(InputState& s, ButtonControl& control)
{
    // The copy keeps the loop valid while callbacks change s.actions. An action enabled by a
    // callback is not told of the current change.
    const std::vector<InputAction*> snapshot = s.actions;
    for (InputAction* action : snapshot) {
        if (std::find(s.actions.begin(), s.actions.end(), action) != s.actions.end())
            action->OnButtonChanged(control);
    }
}

}  // namespace

Mouse& InputSystem::mouse() { return state().mouse; }
Touchscreen& InputSystem::touchscreen() { return state().touchscreen; }
Keyboard& InputSystem::keyboard() { return state().keyboard; }
const std::array<InputDevice*, 3>& InputSystem::allDevices() { return state().devices; }

std::vector<InputDevice*> InputSystem::devices()
{
    std::vector<InputDevice*> attached;
    for (InputDevice* device : state().devices) {
        if (device->added())
            attached.push_back(device);
    }
    return attached;
}

// The event waits for the next Update; the redraw request asks for a frame in which that can
// happen.
void InputSystem::QueueEvent(InputEvent event)
{
    state().queue.push_back(std::move(event));
    Redraw::Request();
}

void InputSystem::Update()
{
    InputState& s = state();
    // A second run in the same frame would clear the press and release marks before anyone had
    // polled them.
    if (s.updatedFrame == Time::frameCount())
        return;
    s.updatedFrame = Time::frameCount();
    BeginFrame(s);
    // Taking the queue out first means that events queued by callbacks wait for the next frame
    // instead of changing the list being walked.
    const std::vector<InputEvent> events = std::move(s.queue);
    s.queue.clear();
    ButtonChanges changes;
    for (const InputEvent& event : events) {
        // Emptied for each event, or later events would report earlier changes again. A press and
        // release in one frame thus perform an action and then cancel it.
        changes.clear();
        Apply(s, event, changes);
        for (ButtonControl* control : changes)
            NotifyActions(s, *control);
    }
}

// The index is not checked here, so the button must be Left, Right or Middle; Input checks its
// number first.
const ButtonControl& InputSystem::legacyMouseButton(MouseButton button)
{
    return state().legacyButtons[static_cast<int>(button)];
}

Vector2 InputSystem::legacyPointerPosition() { return state().legacyPosition; }
bool InputSystem::simulateMouseWithTouches() { return state().simulateMouseWithTouches; }
void InputSystem::SetSimulateMouseWithTouches(bool simulate) { state().simulateMouseWithTouches = simulate; }
const std::vector<KeyboardEvent>& InputSystem::keyboardEvents() { return state().keyboardEvents; }
const std::string& InputSystem::inputString() { return state().inputString; }
bool InputSystem::textInputActive() { return state().textInputActive; }
Rect InputSystem::textInputArea() { return state().textInputArea; }

void InputSystem::SetTextInput(bool active, Rect area)
{
    state().textInputActive = active;
    state().textInputArea = area;
}

bool InputSystem::typingWanted() { return state().typingWanted; }
void InputSystem::SetTypingWanted(bool wanted) { state().typingWanted = wanted; }

bool InputSystem::enhancedTouchEnabled() { return state().enhancedTouch; }
void InputSystem::SetEnhancedTouchEnabled(bool enabled) { state().enhancedTouch = enabled; }

// Stores a bare pointer without looking for duplicates: InputAction calls this only on going from
// disabled to enabled, and unregisters in Disable or its destructor. Actions are told in the order
// they were registered.
void InputSystem::RegisterAction(InputAction& action) { state().actions.push_back(&action); }

void InputSystem::UnregisterAction(InputAction& action)
{
    auto& actions = state().actions;
    actions.erase(std::remove(actions.begin(), actions.end(), &action), actions.end());
}

void InputSystem::Reset()
{
    InputState& s = state();
    s.mouse.Reset();
    s.touchscreen.Reset();
    s.keyboard.Reset();
    s.AttachDefaultDevices();
    s.queue.clear();
    // Actions stay registered and enabled; they only forget the control that held them, and no
    // canceled callback is raised.
    for (InputAction* action : s.actions)
        action->ResetState();
    for (ButtonControl& button : s.legacyButtons)
        button.Reset();
    s.legacyPosition = {};
    s.simulateMouseWithTouches = true;
    s.keyboardEvents.clear();
    s.inputString.clear();
    s.textInputActive = false;
    s.textInputArea = {};
    s.typingWanted = false;
    s.enhancedTouch = false;
    // Lets the next Update run even if the frame count equals that of the last one.
    s.updatedFrame = -1;
}

}  // namespace Engine
