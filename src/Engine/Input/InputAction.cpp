/*
 * Turns changes of bound buttons into performed and canceled callbacks. Enable registers the
 * action with InputSystem, which then calls OnButtonChanged for each changed button;
 * activeControl_ remembers which control holds the action, so further presses are ignored until it
 * is let go. Bindings are stored as text and resolved on each use.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/InputDevice.h"
#include "Engine/Input/InputSystem.h"

namespace Engine {

InputAction::InputAction(std::string name, std::string_view binding) : name_(std::move(name))
{
    if (!binding.empty())
        AddBinding(binding);
}

InputAction::InputAction(const InputAction& other) : name_(other.name_), bindings_(other.bindings_) {}

// InputSystem keeps a bare pointer to an enabled action, so it must be removed here. No canceled
// callback is raised.
InputAction::~InputAction()
{
    if (enabled_)
        InputSystem::UnregisterAction(*this);
}

// For "<Mouse>/leftButton", close is 6, so the layout is "Mouse" and the control path, from index
// 8, is "leftButton". Detached devices are searched as well.
ButtonControl* InputAction::Resolve(std::string_view path)
{
    if (path.size() < 3 || path.front() != '<')
        return nullptr;
    const size_t close = path.find(">/");
    if (close == std::string_view::npos)
        return nullptr;
    const std::string_view layout = path.substr(1, close - 1);
    const std::string_view controlPath = path.substr(close + 2);
    for (InputDevice* device : InputSystem::allDevices()) {
        if (device->layout() == layout)
            return device->FindButton(controlPath);
    }
    return nullptr;
}

void InputAction::AddBinding(std::string_view path)
{
    if (!Resolve(path))
        Log::Warning("Input action \"" + name_ + "\": binding \"" + std::string(path) + "\" names no control.");
    bindings_.emplace_back(path);
}

void InputAction::Enable()
{
    if (enabled_)
        return;
    enabled_ = true;
    InputSystem::RegisterAction(*this);
}

void InputAction::Disable()
{
    if (!enabled_)
        return;
    enabled_ = false;
    InputSystem::UnregisterAction(*this);
    // Cleared before the callback, so subscribers already see the action as not pressed.
    if (ButtonControl* control = activeControl_) {
        activeControl_ = nullptr;
        canceled.Raise(CallbackContext{this, control});
    }
}

bool InputAction::IsBound(const ButtonControl& control) const
{
    for (const std::string& binding : bindings_) {
        if (Resolve(binding) == &control)
            return true;
    }
    return false;
}

ButtonControl* InputAction::FindOtherHeldControl(const ButtonControl& released) const
{
    for (const std::string& binding : bindings_) {
        ButtonControl* control = Resolve(binding);
        if (control && control != &released && control->isPressed() && control->device()->added())
            return control;
    }
    return nullptr;
}

void InputAction::OnButtonChanged(ButtonControl& control)
{
    if (!enabled_ || !IsBound(control))
        return;
    if (control.isPressed()) {
        if (activeControl_)
            return;
        activeControl_ = &control;
        performed.Raise(CallbackContext{this, &control});
        return;
    }
    if (activeControl_ != &control)
        return;
    // Another held control takes over silently: performed is not raised a second time.
    activeControl_ = FindOtherHeldControl(control);
    if (!activeControl_)
        canceled.Raise(CallbackContext{this, &control});
}

}  // namespace Engine
