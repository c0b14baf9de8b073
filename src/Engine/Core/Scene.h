/*
 * Holds a scene's identity and loaded flag; objects refer to their scene, so membership is looked
 * up rather than stored here.
 */
#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle) : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    int handle_;
    // Cleared by SceneManager on unload, while the Scene itself stays allocated.
    bool loaded_ = true;
};

}  // namespace Engine
