#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/RectTransform.h"
#include "WordConnect/Demo/Scripts/InputHandler.h"
#include "WordConnect/Demo/Scripts/InputLine.h"
#include "WordConnect/Demo/Scripts/LetterInputButton.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

#include <functional>
#include <vector>

namespace Vyn::WordConnect::Demo {

// The letter wheel: a ring of letter buttons that the player presses and drags across. Touched
// letters go to the controller, the release submits; the wheel redraws highlights and the
// selection path from the state the controller publishes, and shuffles its buttons on request.
class LetterInputUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(LetterInputUI)

    static constexpr float SHUFFLE_ANIMATION_DURATION = 0.5f;

    // The shuffle button moved the letters.
    Engine::Event<> Shuffled;

    void CreateLetterInputs();
    void CreateDynamicInputLine();
    void OnUserStartSelect(LetterInput letterInput);
    void UpdateUI(const WordConnectState& state) override;
    void DrawInputLines(const std::vector<Engine::Vector2>& linePositions);
    void ShuffleLetterInputs(float animationDuration);
    std::vector<Engine::Vector2> GetLetterInputPositions() const;
    static void AddEventTriggerListener(Engine::EventTrigger& trigger, Engine::EventTriggerType eventType,
                                        std::function<void(Engine::PointerEventData&)> callback);

    const std::vector<Engine::Ref<LetterInputButton>>& LetterInputs() const { return _letterInputs; }
    const std::vector<Engine::Ref<InputLine>>& InputLines() const { return _inputLines; }
    InputLine* DynamicInputLine() const { return _dynamicInputLine.get(); }

    // Scene set-up
    void SetParts(Engine::RectTransform* inputContainer, Engine::GameObject* shuffleButton);
    void SetTemplates(LetterInputButton* letterInputButton, InputLine* inputLine);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool AnyShuffling() const;
    void ShuffleClicked();
    void Submit();
    InputLine* CreateLine();
    static std::vector<Engine::Vector2> RandomArrangement(const std::vector<Engine::Vector2>& positions);
    Engine::Vector2 PointerInContainer() const;

    Engine::Ref<Engine::RectTransform> _inputContainer;
    Engine::Ref<Engine::GameObject> _shuffleButton;
    Engine::Ref<LetterInputButton> _letterInputButton;
    Engine::Ref<InputLine> _inputLine;
    std::vector<Engine::Ref<LetterInputButton>> _letterInputs;
    std::vector<Engine::Ref<InputLine>> _inputLines;
    Engine::Ref<InputLine> _dynamicInputLine;
    Engine::Vector2 _dynamicLineAnchorPosition;
    std::vector<Engine::Vector2> _linePositions;
    Engine::Ref<InputHandler> _inputHandler;
};

}  // namespace Vyn::WordConnect::Demo
