/*
 * Gives the scene manager each scene's name paired with the function that builds it, so the order
 * of the calls here is the order of registration.
 */
#include "Scenes/SceneRegistry.h"

#include "Engine/Core/SceneManager.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/IntroScene.h"
#include "Scenes/LevelSelectScene.h"

namespace Scenes {

void SceneRegistry::RegisterAll()
{
    // The first scene opens the game.
    Engine::SceneManager::Register(IntroScene::name, &IntroScene::Build);
    Engine::SceneManager::Register(DemoPortraitScene::name, &DemoPortraitScene::Build);
    Engine::SceneManager::Register(LevelSelectScene::name, &LevelSelectScene::Build);
}

}  // namespace Scenes
