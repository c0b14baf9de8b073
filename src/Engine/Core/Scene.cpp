/*
 * Finds a scene's top-level objects by filtering the engine-wide object list: no parent, this
 * scene, not already being destroyed.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& object : AllGameObjects()) {
        if (object && object->scene() == this && !object->transform()->parent() && !object->IsBeingDestroyed())
            roots.push_back(object.get());
    }
    return roots;
}

}  // namespace Engine
