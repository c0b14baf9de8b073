#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Scenes are built by code registered under their names; the registry is the build settings.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsInBuildSettings(std::string_view name);
    static const std::vector<std::string>& BuildSettings();

    // Loads at once outside a frame, at the end of the frame inside one. Unknown names log an
    // error and load nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // No operation (null) for a name that is not in the build settings.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Moves a root object (and its hierarchy) into the scene that survives scene changes.
    static void DontDestroyOnLoad(GameObject* object);

    // How long (real seconds) the named scene takes to load asynchronously; 0 by default.
    static void SetSimulatedLoadSeconds(std::string_view name, double seconds);

    // Raised after a scene was built.
    static Event<Scene&, LoadSceneMode>& sceneLoaded();

    // Engine internals.
    static Scene* SceneForNewObjects();
    static void StepAsyncOperations();
    // A scene load is waiting to be run or activated.
    static bool HasPendingLoads();
    static void RunDeferredLoads();
    static void Reset();

private:
    static Scene* Load(std::string_view name, LoadSceneMode mode);
    static void UnloadAllExceptPersistent();
};

}  // namespace Engine
