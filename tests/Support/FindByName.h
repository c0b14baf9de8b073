#pragma once

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace TestSupport {

// The first object named `name` at or below `transform`, depth first; null when there is none.
Engine::GameObject* FindByName(Engine::Transform* transform, const std::string& name);
// The first object named `name` in the loaded scenes, scene by scene in load order; null when none.
Engine::GameObject* FindByName(const std::string& name);

}  // namespace TestSupport
