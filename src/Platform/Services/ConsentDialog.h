#pragma once

#include "Engine/Core/Behaviour.h"

#include <functional>

namespace Platform::Services {

// The desktop consent form: a dialog above the game that asks whether advertising may use the
// player's data, and reports the choice once when one of its two buttons is pressed.
class ConsentDialog final : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ConsentDialog)

    static constexpr int sortingOrder = 30000;
    static constexpr const char* objectName = "Consent Form";

    using ChoiceCallback = std::function<void(bool granted)>;

    static ConsentDialog* Open(ChoiceCallback onChoice);

    // What the buttons do.
    void Choose(bool granted);

private:
    ChoiceCallback onChoice_;
};

}  // namespace Platform::Services
