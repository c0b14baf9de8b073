/*
 * Declares a label view that takes its time from the game manager and keeps none itself; the text
 * field must be set before the first update that finds a configuration.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <string>

namespace Vyn::WordConnect::Demo {

// The elapsed time of the level, as mm:ss or as whole seconds.
class TimeUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(TimeUI)

    void UpdateText();
    // Fractions are dropped: 75.9 gives "01:15", or "75" without minute formatting.
    static std::string FormatElapsed(double elapsedSeconds, bool useMinuteFormatting);

    void SetTextField(Engine::TextLabel* textField) { _textField = textField; }
    void SetUseMinuteFormatting(bool useMinuteFormatting) { _useMinuteFormatting = useMinuteFormatting; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<WordConnectManager> _gameManager;
    Engine::Ref<Engine::TextLabel> _textField;
    bool _useMinuteFormatting = true;
};

}  // namespace Vyn::WordConnect::Demo
