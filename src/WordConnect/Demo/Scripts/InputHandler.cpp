/*
 * Answers whether and where the pointer is pressed, and announces its release. The plain queries
 * go to the platform object picked by inputPlatform, while the "New" ones read the input devices
 * directly and fall back on what the action's callbacks last recorded. Awake must run first, as it
 * creates the platform objects and enables the action; OnDestroy undoes the subscriptions.
 */
#include "WordConnect/Demo/Scripts/InputHandler.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"
#include "WordConnect/Demo/Scripts/DesktopInput.h"
#include "WordConnect/Demo/Scripts/MobileInput.h"

namespace Vyn::WordConnect::Demo {
namespace {

bool IsPressed(const Engine::TouchControl& touch) { return touch.press().isPressed() || touch.isInProgress(); }

}  // namespace

// A copy makes its own platform objects and action when it wakes.
InputHandler::InputHandler(const InputHandler& other) : Behaviour(other), inputPlatform(other.inputPlatform) {}

void InputHandler::Awake()
{
    // Both platform objects are made up front, so inputPlatform can change later without any
    // rebuilding.
    _platformInput[Platform::MOBILE] = std::make_shared<MobileInput>();
    _platformInput[Platform::DESKTOP] = std::make_shared<DesktopInput>();
    // A first guess until the action reports a device: the touchscreen if there is one, else the
    // mouse, else null.
    _inputDevice = Engine::Touchscreen::current();
    if (!_inputDevice)
        _inputDevice = Engine::Mouse::current();
    _pointerHeld.AddBinding("<Touchscreen>/primaryTouch/press");
    _pointerHeld.AddBinding("<Mouse>/leftButton");
    _pointerHeld.performed.Subscribe(this, &InputHandler::OnPointerHeldPerformed);
    _pointerHeld.canceled.Subscribe(this, &InputHandler::OnPointerHeldCanceled);
    _pointerHeld.Enable();
}

void InputHandler::OnDestroy()
{
    _pointerHeld.performed.Unsubscribe(this, &InputHandler::OnPointerHeldPerformed);
    _pointerHeld.canceled.Unsubscribe(this, &InputHandler::OnPointerHeldCanceled);
    _pointerHeld.Disable();
}

void InputHandler::Update()
{
    // The map is empty until Awake has run, and looking up a platform in it would throw.
    if (_platformInput.empty())
        return;
    // One release can be seen here and by the canceled callback as well, so listeners to PointerUp
    // must bear being called twice.
    if (CurrentPlatform().GetPointerUp())
        PointerUp.Raise();
}

void InputHandler::OnPointerHeldPerformed(const Engine::InputAction::CallbackContext& context)
{
    _inputDevice = context.device();
    _isPointerHeld = true;
}

void InputHandler::OnPointerHeldCanceled(const Engine::InputAction::CallbackContext& context)
{
    _inputDevice = context.device();
    _isPointerHeld = false;
    PointerUp.Raise();
}

bool InputHandler::GetPointer() const { return CurrentPlatform().GetPointer(); }

Engine::Vector2 InputHandler::GetPointerPosition() const { return CurrentPlatform().GetPointerPosition(); }

bool InputHandler::GetPointerNew() const
{
    // Live touches come first, then the mouse button; the flag kept by the action's callbacks
    // decides when neither is pressed.
    Engine::Vector2 touch;
    if (TryGetPressedTouchPosition(touch))
        return true;
    if (const Engine::Mouse* mouse = Engine::Mouse::current(); mouse && mouse->leftButton().isPressed())
        return true;
    return _isPointerHeld;
}

Engine::Vector2 InputHandler::GetPointerPositionNew() const
{
    Engine::Vector2 touch;
    if (TryGetPressedTouchPosition(touch))
        return touch;
    // The remembered device may have been removed since, so it is used only while still added. The
    // type checks are what make the casts below valid. With no usable device the current
    // touchscreen, then the current mouse, is asked.
    if (_inputDevice && _inputDevice->added()) {
        if (_inputDevice->type() == Engine::InputDeviceType::Touchscreen)
            return static_cast<Engine::Touchscreen*>(_inputDevice)->primaryTouch().position();
        if (_inputDevice->type() == Engine::InputDeviceType::Mouse)
            return static_cast<Engine::Mouse*>(_inputDevice)->position();
    }
    if (const Engine::Touchscreen* screen = Engine::Touchscreen::current())
        return screen->primaryTouch().position();
    if (const Engine::Mouse* mouse = Engine::Mouse::current())
        return mouse->position();
    return {};
}

bool InputHandler::TryGetPressedTouchPosition(Engine::Vector2& position)
{
    // Looks through every touchscreen, not just the current one. The primary touch is tried before
    // the others, so a second finger still counts after the first has lifted.
    for (Engine::InputDevice* device : Engine::InputSystem::devices()) {
        if (device->type() != Engine::InputDeviceType::Touchscreen)
            continue;
        const auto* screen = static_cast<const Engine::Touchscreen*>(device);
        if (IsPressed(screen->primaryTouch())) {
            position = screen->primaryTouch().position();
            return true;
        }
        for (const Engine::TouchControl& touch : screen->touches()) {
            if (IsPressed(touch)) {
                position = touch.position();
                return true;
            }
        }
    }
    // The caller's value is overwritten on failure too.
    position = {};
    return false;
}

}  // namespace Vyn::WordConnect::Demo
