#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/DailyChallenge.h"

#include <string>

namespace Vyn::WordConnect::Demo {

// The daily puzzle's entry on the level select: pressed, it starts today's puzzle; it says whether
// today's is done and, while one runs, how many days the streak has. It follows the day, the
// profile and the streak as they change.
class DailyChallengeEntry : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(DailyChallengeEntry)

    static constexpr const char* NotPlayedText = "Câu đố mới mỗi ngày";
    static constexpr const char* CompletedText = "Đã xong hôm nay";
    static constexpr const char* UnavailableText = "Chưa có thử thách hôm nay";

    // `streakBadge` holds `streak` and shows only while a streak runs.
    void SetParts(Engine::Button* button, Engine::TextLabel* status, Engine::GameObject* streakBadge, Engine::TextLabel* streak);
    // The challenge of the game screen; found in the loaded scenes at start unless set.
    void SetChallenge(DailyChallenge* challenge) { _challenge = challenge; }

    Engine::Button* EntryButton() const { return _button.get(); }
    static std::string StreakText(int32_t days);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Press();
    static void Show(Engine::TextLabel* label, const std::string& text);

    Engine::Ref<DailyChallenge> _challenge;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::TextLabel> _status;
    Engine::Ref<Engine::GameObject> _streakBadge;
    Engine::Ref<Engine::TextLabel> _streak;
};

}  // namespace Vyn::WordConnect::Demo
