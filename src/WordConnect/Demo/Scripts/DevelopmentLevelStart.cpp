/*
 * Finds the level file with the wanted number, loads it and starts it, unless there is no
 * controller or a game already runs. A missing file is logged; then, as when the level does not
 * load, nothing starts and the title stays as it was.
 */
#include "WordConnect/Demo/Scripts/DevelopmentLevelStart.h"

#include "Engine/Core/Log.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <algorithm>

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
    const auto file = std::find_if(files.begin(), files.end(), [this](const auto& path) {
        // Matched by the number read from the path, not by the place in the list, so gaps in the
        // numbering do no harm.
        return AssetLibrary::LevelNumberOf(path) == _levelNumber;
    });
    if (file == files.end()) {
        Engine::Log::Warning("DevelopmentLevelStart: no level " + std::to_string(_levelNumber) + " in " + _assetsFolder.string());
        return;
    }
    auto level = library.LoadPlayableLevel(*file);
    if (!level)
        return;
    if (_levelTitle)
        _levelTitle->SetText("MÀN " + std::to_string(_levelNumber));
    controller->StartGame(std::move(level));
}

}  // namespace Vyn::WordConnect::Demo
