#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"

#include <algorithm>
#include <cmath>

namespace Vyn::WordConnect::Editor {

std::shared_ptr<WordConnectConfigurationData> WordConnectLevelSelectHandler::GetConfig(int levelNumber)
{
    const auto count = static_cast<int>(_wordConnectConfigurations.size());
    if (count == 0)
        return nullptr;
    const int index = ((levelNumber - 1) % count + count) % count;
    return _wordConnectConfigurations[static_cast<size_t>(index)];
}

bool WordConnectLevelSelectHandler::IsLevelAvailable(int levelNumber) { return GetConfig(levelNumber) != nullptr; }

float WordConnectLevelSelectHandler::ScoreInThirds(float finalScore)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const float thirds = std::nearbyint(finalScore * 3.0f);
    return std::clamp(thirds / 3.0f, 0.0f, 1.0f);
}

float WordConnectLevelSelectHandler::CalculateScore(const WordConnectResult& result) { return ScoreInThirds(result.finalScore); }

void WordConnectLevelSelectHandler::StopMinigame()
{
    WordConnectManager* controller = WordConnectManager::Instance();
    if (controller && controller->IsGameActive())
        controller->ForceStop();
}

}  // namespace Vyn::WordConnect::Editor
