#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/TextLabel.h"

// Makes the text label on its object tremble: every `speed` seconds of game time the label jumps
// to a random point within `strength` of where it started and flickers its alpha. It never puts
// the label back.
class TextGlitch : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(TextGlitch)

    float strength = 5.0f;
    float speed = 0.05f;

    // One jitter step: a random offset inside the disc of radius `strength`, white at a random alpha.
    void Glitch();

    Engine::TextLabel* text() const { return text_.get(); }
    Engine::Vector3 originalPos() const { return originalPos_; }

protected:
    void Start() override;

private:
    Engine::Ref<Engine::TextLabel> text_;
    Engine::Vector3 originalPos_;
};
