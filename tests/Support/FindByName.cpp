/*
 * Finds a game object by its exact name with a recursive walk, below one transform or from the
 * root objects of the loaded scenes.
 */
#include "Support/FindByName.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"

namespace TestSupport {

Engine::GameObject* FindByName(Engine::Transform* transform, const std::string& name)
{
    if (transform->gameObject()->name() == name)
        return transform->gameObject();
    // A match deep below the first child wins over a second child that has the name itself.
    for (Engine::Transform* child : transform->children()) {
        if (Engine::GameObject* found = FindByName(child, name))
            return found;
    }
    return nullptr;
}

Engine::GameObject* FindByName(const std::string& name)
{
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
            if (Engine::GameObject* found = FindByName(root->transform(), name))
                return found;
        }
    }
    return nullptr;
}

}  // namespace TestSupport
