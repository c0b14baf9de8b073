/*
 * Start records the resting position before it schedules Glitch, and each jump is measured from
 * that record, not from the last jump, so the offsets never add up to a drift.
 */
#include "Intro/TextGlitch.h"

#include "Engine/Core/Random.h"

namespace {

constexpr float minimumAlpha = 0.7f;

}  // namespace

void TextGlitch::Start()
{
    text_ = GetComponent<Engine::TextLabel>();
    originalPos_ = transform()->localPosition();
    InvokeRepeating({this, &TextGlitch::Glitch}, 0.0f, speed);
}

void TextGlitch::Glitch()
{
    const Engine::Vector2 r = Engine::Random::InsideUnitCircle();
    transform()->SetLocalPosition({originalPos_.x + r.x * strength, originalPos_.y + r.y * strength, originalPos_.z});
    // Without a label on the object only the position trembles.
    if (text_)
        text_->SetColor({1.0f, 1.0f, 1.0f, Engine::Random::Range(minimumAlpha, 1.0f)});
}
