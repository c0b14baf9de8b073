#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/ButtonControl.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputDevice;

// A button action bound to device controls by path ("<Touchscreen>/primaryTouch/press",
// "<Mouse>/leftButton"). While enabled, the first bound control that goes down performs it; when
// the control that performed it goes up it is canceled, unless another bound control is still
// held, which then carries it on. Callbacks run inside the input step of the frame, in the order
// the events arrived, and name the acting control and its device.
//
// A copy has the same name and bindings but starts disabled and without subscribers, so a cloned
// component makes its own action.
class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        ButtonControl* control = nullptr;
        InputDevice* device() const { return control ? control->device() : nullptr; }
    };
    using Callback = Event<const CallbackContext&>;

    explicit InputAction(std::string name = {}, std::string_view binding = {});
    InputAction(const InputAction& other);
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& name() const { return name_; }
    const std::vector<std::string>& bindings() const { return bindings_; }
    // Adds a binding; a path that names no known control is kept (it binds nothing) and logged.
    void AddBinding(std::string_view path);

    void Enable();
    // Cancels the action first when it is in progress.
    void Disable();
    bool enabled() const { return enabled_; }

    bool IsPressed() const { return activeControl_ != nullptr; }
    ButtonControl* activeControl() const { return activeControl_; }

    Callback performed;
    Callback canceled;

    // Input system only: a bound button may have changed.
    void OnButtonChanged(ButtonControl& control);
    // Forgets an action in progress without callbacks (engine reset).
    void ResetState() { activeControl_ = nullptr; }

private:
    bool IsBound(const ButtonControl& control) const;
    ButtonControl* FindOtherHeldControl(const ButtonControl& released) const;
    static ButtonControl* Resolve(std::string_view path);

    std::string name_;
    std::vector<std::string> bindings_;
    bool enabled_ = false;
    ButtonControl* activeControl_ = nullptr;
};

}  // namespace Engine
