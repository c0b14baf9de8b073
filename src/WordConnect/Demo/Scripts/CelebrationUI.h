#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <random>
#include <vector>

namespace Vyn::WordConnect::Demo {

// A burst of confetti when a level ends: small shapes thrown up from the middle of a rectangle
// (the grid), falling, turning and fading, made from an image template in a layer of their own.
class CelebrationUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(CelebrationUI)

    static constexpr int ParticleCount = 64;
    static constexpr float Seconds = 1.8f;

    void SetParts(Engine::RectTransform* layer, Engine::Image* particleTemplate, Engine::RectTransform* origin);
    void SetPalette(std::vector<Engine::Color> palette) { _palette = std::move(palette); }

    void Celebrate();
    int LiveParticles() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Engine::Ref<Engine::RectTransform> rect;
        Engine::Ref<Engine::Image> image;
        Engine::Vector2 velocity;  // layout units per second
        float spin = 0.0f;         // degrees per second
    };

    void LevelFinished(WordConnectResult result);
    void Clear();
    void DestroyParticles();
    Particle Throw();
    Engine::Routine Burst(Engine::Vector3 origin);
    float Between(float low, float high);

    Engine::Ref<WordConnectManager> _controller;
    Engine::Ref<Engine::RectTransform> _layer;
    Engine::Ref<Engine::Image> _particleTemplate;
    Engine::Ref<Engine::RectTransform> _origin;
    std::vector<Engine::Color> _palette;
    std::vector<Particle> _particles;
    // Its own numbers: the confetti never changes what the game's random picks will be.
    std::minstd_rand _random{20240601u};
};

}  // namespace Vyn::WordConnect::Demo
