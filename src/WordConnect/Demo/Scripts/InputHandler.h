/*
 * Declares the component through which other code asks for the pointer's state and hears of its
 * release. Two families of queries stand side by side: one goes through a replaceable platform
 * object, the other reads devices directly. The platform objects and the action's callbacks are
 * set up in Awake, so the platform queries are not usable before it.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputDevice.h"
#include "WordConnect/Demo/Scripts/InputPlatform.h"

#include <map>
#include <memory>

namespace Vyn::WordConnect::Demo {

// Pointer queries for the letter wheel through the chosen platform's query object, and the
// pointer-released event (from the per-frame query and from the "Pointer Held" action).
class InputHandler : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(InputHandler)

    enum class Platform { MOBILE = 0, DESKTOP = 1 };

    InputHandler() = default;
    // Takes over just the base part and inputPlatform, so listeners to PointerUp and the held
    // state are not copied.
    InputHandler(const InputHandler& other);

    bool GetPointer() const;
    Engine::Vector2 GetPointerPosition() const;
    bool GetPointerNew() const;
    Engine::Vector2 GetPointerPositionNew() const;
    // Sets position to zero when it returns false.
    static bool TryGetPressedTouchPosition(Engine::Vector2& position);

    Engine::Event<> PointerUp;
    Platform inputPlatform = Platform::DESKTOP;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPointerHeldPerformed(const Engine::InputAction::CallbackContext& context);
    void OnPointerHeldCanceled(const Engine::InputAction::CallbackContext& context);
    // Throws std::out_of_range if Awake has not filled the map yet.
    const InputPlatform& CurrentPlatform() const { return *_platformInput.at(inputPlatform); }

    std::map<Platform, std::shared_ptr<InputPlatform>> _platformInput;
    Engine::InputAction _pointerHeld{"Pointer Held"};
    bool _isPointerHeld = false;
    // Not owned here, and may be null or point to a device that is no longer added.
    Engine::InputDevice* _inputDevice = nullptr;
};

}  // namespace Vyn::WordConnect::Demo
