#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

#include <cstdint>
#include <string>

namespace Vyn::WordConnect::Demo {

// The run of correct words in play ("Chuỗi ×3"): it shows from the second word of a run, when the
// streak bonus begins, grows with every word of it and empties when a wrong or repeated word ends it.
class StreakUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(StreakUI)

    static constexpr int32_t ShownFrom = 2;
    static std::string Caption(int32_t streak) { return "Chuỗi ×" + std::to_string(streak); }

    void SetParts(Engine::RectTransform* root, Engine::TextLabel* label, Engine::CanvasGroup* group);
    void UpdateUI(const WordConnectState& state) override;

    // The streak shown, or 0 while the indicator is empty.
    int32_t ShownStreak() const { return _streak >= ShownFrom ? _streak : 0; }

protected:
    void OnEnable() override;

private:
    Engine::Routine Grow();
    Engine::Routine Empty();

    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::TextLabel> _label;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::RoutineHandle _animation;
    int32_t _streak = 0;
};

}  // namespace Vyn::WordConnect::Demo
