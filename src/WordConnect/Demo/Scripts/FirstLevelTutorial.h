#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordSubmission.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vyn::WordConnect::Demo {

// Shows a new player how to play, once per profile: on the first level a hand drags over the
// letters of a word on the wheel until the player spells one; on the first level that has
// hints, a one-line tip beside each hint button that has some, one after another.
class FirstLevelTutorial : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(FirstLevelTutorial)

    static constexpr float TipSeconds = 3.5f;
    using Balance = std::function<int32_t(const WordConnectState&)>;

    void SetHand(Engine::RectTransform* hand, Engine::CanvasGroup* group, LetterInputUI* wheel);
    // `step` names the tip in the profile's tutorial record.
    void AddHintTip(std::string step, Engine::CanvasGroup* tip, Balance balance);

    bool IsGuiding() const { return _guide.IsRunning(); }
    // The tips on screen now.
    int ShownTips() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct HintTip {
        std::string step;
        Engine::Ref<Engine::CanvasGroup> group;
        Balance balance;
    };

    void HideAll();
    void LevelStarted();
    void Submitted(const WordSubmission& submission);
    void StopGuiding();
    void ShowHintTips();
    Engine::Routine Guide();
    Engine::Routine GuideOnce();
    Engine::Routine Glide(std::vector<size_t> path);
    Engine::Routine ShowTip(std::string step, Engine::Ref<Engine::CanvasGroup> tip, float delay);
    // The wheel buttons that spell the first word still to find, in order.
    std::vector<size_t> PathOfNextWord() const;
    std::optional<Engine::Vector3> ButtonPoint(size_t index) const;
    void SetHandPress(float press);

    Engine::Ref<WordConnectManager> _controller;
    Engine::Ref<Engine::RectTransform> _hand;
    Engine::Ref<Engine::CanvasGroup> _handGroup;
    Engine::Ref<LetterInputUI> _wheel;
    std::vector<HintTip> _tips;
    Engine::RoutineHandle _guide;
};

}  // namespace Vyn::WordConnect::Demo
