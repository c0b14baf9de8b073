#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"

namespace Vyn::MinigameBase::LevelSelect {

// A line on the level select, shown while progress cannot be read or saved, that says why (a full
// disk, a read-only folder…); it goes as soon as a save succeeds.
class StorageNotice : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(StorageNotice)

    // Raised when the panel was shown or hidden, for the screen to make room for it.
    Engine::Event<> VisibilityChanged;

    // `panel` is shown and hidden; it holds `label`.
    void SetParts(Engine::GameObject* panel, Engine::TextLabel* label);

    Engine::GameObject* Panel() const { return _panel.get(); }
    Engine::TextLabel* Label() const { return _label.get(); }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::TextLabel> _label;
};

}  // namespace Vyn::MinigameBase::LevelSelect
