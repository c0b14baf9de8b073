#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Routine.h"

#include <string>

// Loads the game scene behind the intro and switches to it once the intro has been on screen for
// `minimumIntroTime` seconds of real time and the load is ready.
class IntroLoader : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(IntroLoader)

    std::string sceneName = "Demo - Portrait";
    float minimumIntroTime = 3.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine LoadTargetScene();
};
