#pragma once

#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandler.h"
#include "WordConnect/Runtime/Scripts/DataScripts/SuspendedLevel.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vyn::WordConnect::Editor {

// The crossword game's level-select handler: level n plays configuration (n − 1) mod count, and a
// finished level scores its final score rounded to thirds. A level left unfinished (paused, the
// window or app left, the game closed) is saved and taken up where it was when it is opened
// again; finishing or restarting it drops the saved play.
class WordConnectLevelSelectHandler
    : public MinigameBase::LevelSelect::LevelSelectHandler<std::shared_ptr<WordConnectConfigurationData>, WordConnectResult,
                                                           WordConnectManager> {
public:
    ENGINE_COMPONENT(WordConnectLevelSelectHandler)

    using Configurations = std::vector<std::shared_ptr<WordConnectConfigurationData>>;

    void SetConfigurations(Configurations configurations) { _wordConnectConfigurations = std::move(configurations); }
    const Configurations& ConfigurationList() const { return _wordConnectConfigurations; }

    std::shared_ptr<WordConnectConfigurationData> GetConfig(int levelNumber) override;
    float CalculateScore(const WordConnectResult& result) override;
    void StopMinigame() override;
    // A level without a configuration (its file is missing or was refused) cannot be played.
    bool IsLevelAvailable(int levelNumber) override;
    void StartLevel(int levelNumber) override;
    void OnMinigameFinished(WordConnectResult result) override;

    // Saves the level in play as it stands, to be taken up again later.
    void SuspendLevelInPlay();

    // 0, 1/3, 2/3 or 1: the thirds nearest to `finalScore`, halves to the even third.
    static float ScoreInThirds(float finalScore);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static std::optional<SuspendedLevel> SavedPlay(int levelNumber);
    void LevelStarted();

    Configurations _wordConnectConfigurations;
};

}  // namespace Vyn::WordConnect::Editor
