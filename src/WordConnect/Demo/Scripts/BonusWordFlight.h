#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "WordConnect/Demo/Scripts/BonusWordsUI.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <string>

namespace Vyn::WordConnect::Demo {

// A bonus word just spelled flies from the spelled-word bubble to the bonus counter, which pops
// as it lands; one spelled again rises from the bubble with "ĐÃ TÌM" and fades.
class BonusWordFlight : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(BonusWordFlight)

    static constexpr float FlightSeconds = 0.7f;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float RiseDistance = 80.0f;
    static constexpr float LandingScale = 0.4f;
    static constexpr const char* FoundBeforeText = "ĐÃ TÌM";

    // `flyingWord` is an inactive template: a label with a canvas group, copied into `layer`.
    void SetParts(Engine::GameObject* flyingWord, Engine::Transform* layer, Engine::RectTransform* origin, BonusWordsUI* counter);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBonusWordSpelled(const std::u16string& word, bool foundBefore);
    Engine::GameObject* Launch(const std::string& text) const;
    void Fly(Engine::GameObject* word);
    void RiseAndFade(Engine::GameObject* word);

    Engine::Ref<WordConnectManager> _controller;
    Engine::Ref<Engine::GameObject> _flyingWord;
    Engine::Ref<Engine::Transform> _layer;
    Engine::Ref<Engine::RectTransform> _origin;
    Engine::Ref<BonusWordsUI> _counter;
};

}  // namespace Vyn::WordConnect::Demo
