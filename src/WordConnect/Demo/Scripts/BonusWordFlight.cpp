/*
 * Animates each bonus word the manager announces. OnBonusWordSpelled has Launch copy the template
 * at the origin, then either Fly carries the copy to the counter or RiseAndFade lifts it away. A
 * copy serves one animation, whose final callback destroys it. The callbacks test their Refs on
 * each run, because the objects may be gone before the animation ends.
 */
#include "WordConnect/Demo/Scripts/BonusWordFlight.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Tweening::Easing;
using Tweening::VynTween;

void BonusWordFlight::SetParts(GameObject* flyingWord, Engine::Transform* layer, Engine::RectTransform* origin,
                               BonusWordsUI* counter)
{
    _flyingWord = flyingWord;
    _layer = layer;
    _origin = origin;
    _counter = counter;
}

void BonusWordFlight::OnEnable()
{
    _controller = WordConnectManager::Instance();
    if (_controller)
        _controller->BonusWordSpelled.Subscribe(this, &BonusWordFlight::OnBonusWordSpelled);
}

// Unsubscribes from the manager remembered by OnEnable, not from whichever one Instance would
// return now.
void BonusWordFlight::OnDisable()
{
    if (_controller)
        _controller->BonusWordSpelled.Unsubscribe(this, &BonusWordFlight::OnBonusWordSpelled);
}

void BonusWordFlight::OnBonusWordSpelled(const std::u16string& word, bool foundBefore)
{
    // The counter is not required: without it a new word stays at the origin for FlightSeconds and
    // is then destroyed.
    if (!_flyingWord || !_layer || !_origin)
        return;
    const std::string shown = Engine::Text::ToUtf8(Engine::Text::ToUpper(word));
    if (foundBefore)
        RiseAndFade(Launch(std::string(FoundBeforeText) + ": " + shown));
    else
        Fly(Launch(shown));
}

GameObject* BonusWordFlight::Launch(const std::string& text) const
{
    GameObject* word = Engine::Instantiate(_flyingWord.get(), _layer.get());
    // The template is inactive, so its copy has to be switched on to show.
    word->SetActive(true);
    if (auto* label = word->GetComponentInChildren<Engine::TextLabel>())
        label->SetText(text);
    // Set in world space, since the bubble and the layer need not share a parent.
    word->transform()->SetPosition(_origin->position());
    return word;
}

// The counter is where the word lands, wherever the screen has put it by then.
void BonusWordFlight::Fly(GameObject* word)
{
    const Ref<GameObject> flying(word);
    const Vector3 start = word->transform()->position();
    auto step = [this, flying, start](float t) {
        if (!flying || !_counter)
            return;
        const float progress = std::clamp(t, 0.0f, 1.0f);
        // Shrinks evenly from full size to LandingScale: half way it is 1 - 0.6 * 0.5 = 0.7.
        const float scale = 1.0f + (LandingScale - 1.0f) * progress;
        flying->transform()->SetPosition(Vector3::Lerp(start, _counter->transform()->position(), progress));
        flying->transform()->SetLocalScale({scale, scale, 1.0f});
    };
    auto land = [this, flying] {
        if (flying)
            Engine::Destroy(flying.get());
        // The counter pops even if the flying copy has already gone.
        if (_counter)
            _counter->Pop();
    };
    StartRoutine(VynTween::ValueC(0.0f, 1.0f, FlightSeconds, 0.0f, Easing::EASE_IN_OUT_CUBIC, step, land));
}

void BonusWordFlight::RiseAndFade(GameObject* word)
{
    const Ref<GameObject> rising(word);
    // Local position here, unlike Fly, so RiseDistance is measured in the layer's own units.
    const Vector3 start = word->transform()->localPosition();
    auto step = [rising, start](float t) {
        if (!rising)
            return;
        const float progress = std::clamp(t, 0.0f, 1.0f);
        rising->transform()->SetLocalPosition(start + Vector3(0.0f, RiseDistance * progress, 0.0f));
        // Half way the word is 40 units up at alpha 0.5; without a canvas group it rises but does
        // not fade.
        if (auto* group = rising->GetComponent<Engine::CanvasGroup>())
            group->SetAlpha(1.0f - progress);
    };
    auto done = [rising] {
        if (rising)
            Engine::Destroy(rising.get());
    };
    StartRoutine(VynTween::ValueC(0.0f, 1.0f, FadeSeconds, 0.0f, Easing::EASE_OUT_CUBIC, step, done));
}

}  // namespace Vyn::WordConnect::Demo
