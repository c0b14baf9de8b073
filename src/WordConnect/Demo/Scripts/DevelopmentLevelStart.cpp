#include "WordConnect/Demo/Scripts/DevelopmentLevelStart.h"

#include "Engine/Core/Log.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

namespace Vyn::WordConnect::Demo {

void DevelopmentLevelStart::SetLevel(std::filesystem::path assetsFolder, int levelNumber)
{
    _assetsFolder = std::move(assetsFolder);
    _levelNumber = levelNumber;
}

void DevelopmentLevelStart::Start()
{
    WordConnectManager* controller = WordConnectManager::Instance();
    if (!controller || controller->IsGameActive())
        return;
    AssetLibrary library(_assetsFolder);
    const auto files = library.LevelFiles();
    if (_levelNumber < 1 || static_cast<size_t>(_levelNumber) > files.size()) {
        Engine::Log::Warning("DevelopmentLevelStart: no level " + std::to_string(_levelNumber) + " in " + _assetsFolder.string());
        return;
    }
    auto level = library.LoadPlayableLevel(files[static_cast<size_t>(_levelNumber - 1)]);
    if (!level)
        return;
    if (_levelTitle)
        _levelTitle->SetText("MÀN " + std::to_string(_levelNumber));
    controller->StartGame(std::move(level));
}

}  // namespace Vyn::WordConnect::Demo
