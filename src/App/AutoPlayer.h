#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/UITestDriver.h"
#include "App/AppOptions.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Vyn::WordConnect {
class WordConnectManager;
}
namespace Vyn::WordConnect::Editor {
class WordConnectLevelSelectHandler;
}

namespace App {

// A scripted player for the game screen with its level select, on a headless host with simulated
// time: it pages the level select and presses level buttons, spells every word of the level's
// stored layout on the wheel and presses the results panel's next button, as a player would —
// with the pointer (drags and clicks) or with the keyboard (keys and typed letters).
class AutoPlayer {
public:
    // Something the game did not do in time (a screen that never appeared, a level that never ended).
    struct Stuck : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // A finished level whose progress is not stored (a failed save, a damaged store); its reason.
    struct NotSaved : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct LevelReport {
        int level = 0;
        Vyn::WordConnect::WordConnectResult result;
        int stars = 0;
        int bonusWords = 0;  // found in the level, this play and before
        int64_t coins = 0;   // the balance once the level is recorded

        // {"level": n, "timeTaken": t, "finalScore": f, "displayScore": d, "stars": s,
        //  "bonusWords": b, "coins": c}
        std::string ToJson() const;
    };

    static constexpr const char* NothingLeftMessage = "autoplay: every level is completed; nothing left to play";

    using Input = AppOptions::AutoplayInput;

    // The game screen "Demo - Portrait" must be loaded on `host`.
    explicit AutoPlayer(Engine::TestHost& host, Input input = Input::Pointer);

    // Steps until the level select has shown its page and takes input.
    void WaitForLevelSelect();
    // The first unlocked level that is not completed; none when all are.
    static std::optional<int> NextLevelToPlay();
    // Pages to the level and presses its button; the level is in play on return.
    void OpenLevel(int level);
    // Spells the level's answers through the wheel, and every bonus word of it before the last
    // answer; returns when the level finished.
    LevelReport SolveLevel();
    // Waits for the results panel and presses its next button; the next level is in play on return.
    void PressNextLevel();
    // Spells one word on the wheel of the level in play, and lets a frame pass.
    void Spell(const std::u16string& word);

    // The whole program on a fresh host: loads the game screen with its level select and plays
    // `levels` levels from the first one not completed, one JSON line each. Throws Stuck, and
    // NotSaved, before its line, for a level whose progress was not stored.
    static int Run(Engine::TestHost& host, int levels, std::ostream& out, Input input = Input::Pointer);

private:
    static void RequireSaved();
    void StepUntil(const char* what, float seconds, const std::function<bool()>& done);
    // A level the level select marks unavailable has nothing to play: say so rather than wait.
    void RequireAvailable(int level) const;
    void Drag(const std::u16string& word);
    void Type(const std::u16string& word);
    void Click(Engine::GameObject* object);
    void ChangePage(int page);
    void PressLevelButton(int level);

    Engine::TestHost& host_;
    Input input_;
    Engine::UITestDriver driver_;
    Vyn::WordConnect::WordConnectManager* controller_ = nullptr;
    Vyn::WordConnect::Editor::WordConnectLevelSelectHandler* handler_ = nullptr;
};

}  // namespace App
