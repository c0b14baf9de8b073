/*
 * Plays a confetti burst when a level finishes. Celebrate clears what is left of an earlier burst
 * and starts the Burst routine, which throws all pieces at once, places them each frame by elapsed
 * time and destroys them at the end. The routine and Clear share `_particles`, so Clear stops the
 * routine before it empties the list.
 */
#include "WordConnect/Demo/Scripts/CelebrationUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vyn::WordConnect::Demo {

namespace {

constexpr float gravity = 1500.0f;  // layout units per second squared
constexpr float fadeFrom = 0.7f;    // of the burst's time

}  // namespace

void CelebrationUI::SetParts(Engine::RectTransform* layer, Engine::Image* particleTemplate, Engine::RectTransform* origin)
{
    _layer = layer;
    _particleTemplate = particleTemplate;
    _origin = origin;
}

void CelebrationUI::OnEnable()
{
    _controller = WordConnectManager::Instance();
    if (!_controller)
        return;
    _controller->Finish.Subscribe(this, &CelebrationUI::LevelFinished);
    // A new level clears the pieces still in the air from the last one.
    _controller->Started.Subscribe(this, &CelebrationUI::Clear);
}

void CelebrationUI::OnDisable()
{
    if (!_controller)
        return;
    _controller->Finish.Unsubscribe(this, &CelebrationUI::LevelFinished);
    _controller->Started.Unsubscribe(this, &CelebrationUI::Clear);
}

void CelebrationUI::LevelFinished(WordConnectResult /*result*/) { Celebrate(); }

void CelebrationUI::Celebrate()
{
    Clear();
    const Engine::Rect area = _origin->rect();
    // The centre is turned into a world position once, so the burst does not follow the rectangle
    // if it moves.
    StartRoutine(Burst(_origin->TransformPoint(Engine::Vector3(area.center(), 0.0f))));
}

void CelebrationUI::Clear()
{
    StopAllRoutines();
    DestroyParticles();
}

void CelebrationUI::DestroyParticles()
{
    for (const Particle& particle : _particles) {
        // A piece may already have been destroyed elsewhere, which leaves its Ref empty.
        if (particle.rect)
            Engine::Destroy(particle.rect->gameObject());
    }
    _particles.clear();
}

int CelebrationUI::LiveParticles() const
{
    return static_cast<int>(std::count_if(_particles.begin(), _particles.end(), [](const Particle& p) { return static_cast<bool>(p.rect); }));
}

float CelebrationUI::Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }

// Upwards in a wide fan, each piece its own size, colour and turn.
CelebrationUI::Particle CelebrationUI::Throw()
{
    Engine::Image* image = Engine::Instantiate(_particleTemplate.get(), _layer.get());
    image->gameObject()->SetActive(true);
    // An empty palette keeps the template's colour; the test also prevents a remainder by zero.
    if (!_palette.empty())
        image->SetColor(_palette[static_cast<size_t>(_random() % _palette.size())]);
    auto* rect = static_cast<Engine::RectTransform*>(image->transform());
    const float size = Between(16.0f, 32.0f);
    rect->SetSizeDelta({size, size * Between(0.45f, 1.0f)});
    // 90 degrees is straight up, so the fan leans at most 70 degrees to either side.
    const float angle = Between(20.0f, 160.0f) * std::numbers::pi_v<float> / 180.0f;
    // The fastest piece thrown straight up peaks after 1050 / 1500 = 0.7 seconds, 367.5 units
    // high.
    const float speed = Between(550.0f, 1050.0f);
    return {rect, image, {std::cos(angle) * speed, std::sin(angle) * speed}, Between(-540.0f, 540.0f)};
}

Engine::Routine CelebrationUI::Burst(Engine::Vector3 origin)
{
    for (int i = 0; i < ParticleCount; ++i)
        _particles.push_back(Throw());
    // Velocities are in layout units but SetPosition takes world ones; the layer's x scale
    // converts both axes.
    const float scale = _layer->lossyScale().x;
    const auto step = [this, origin, scale](float progress) {
        const float t = std::clamp(progress, 0.0f, 1.0f) * Seconds;
        // Opaque until 0.7 of the time, then a straight fade: at 0.85 alpha is 0.15 / 0.3 = 0.5.
        const float alpha = progress < fadeFrom ? 1.0f : std::max(0.0f, (1.0f - progress) / (1.0f - fadeFrom));
        for (const Particle& particle : _particles) {
            if (!particle.rect)
                continue;
            // Worked out from the start each time, not added up frame by frame, so the frame rate
            // does not change the path.
            const Engine::Vector2 travel{particle.velocity.x * t, particle.velocity.y * t - 0.5f * gravity * t * t};
            particle.rect->SetPosition({origin.x + travel.x * scale, origin.y + travel.y * scale, origin.z});
            particle.rect->SetLocalRotationZ(particle.spin * t);
            // Replaces only the alpha, so the piece keeps the colour it was thrown with.
            particle.image->SetColor(particle.image->color().WithAlpha(alpha));
        }
    };
    // By the clock, not eased: the pieces fly and fall as thrown things do.
    const float start = Engine::Time::time();
    // Starting from zero puts every piece at the origin before the first wait.
    for (float elapsed = 0.0f; elapsed < Seconds; elapsed = Engine::Time::time() - start) {
        step(elapsed / Seconds);
        co_await Engine::NextFrame{};
    }
    DestroyParticles();
}

}  // namespace Vyn::WordConnect::Demo
