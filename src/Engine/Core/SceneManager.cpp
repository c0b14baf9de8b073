/*
 * Loads scenes by running the builder registered for a name, and tracks the loaded, active,
 * building and persistent scenes in one static SceneState. Load does the work at once; synchronous
 * requests made inside a frame and asynchronous ones wait in a shared pending queue, told apart by
 * whether they carry an operation. StepAsyncOperations drains the asynchronous entries and
 * RunDeferredLoads the others. Register has to come first, because names without a build index are
 * refused.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

constexpr const char* persistentSceneName = "DontDestroyOnLoad";

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;  // null for a deferred synchronous load
    double startedAt = 0.0;
    int startedFrame = 0;
};

struct SceneState {
    // A name's position here is its build index.
    std::vector<std::string> buildOrder;
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::map<std::string, double, std::less<>> loadSeconds;
    std::vector<std::unique_ptr<Scene>> loaded;    // in load order
    std::vector<std::unique_ptr<Scene>> unloaded;  // kept so stale pointers stay readable
    Scene* active = nullptr;
    // The scene whose builder is running; SceneForNewObjects prefers it to the active one.
    Scene* building = nullptr;
    // Null until the first successful DontDestroyOnLoad call.
    Scene* persistent = nullptr;
    std::vector<PendingLoad> pending;
    // Reset leaves this counter alone, so a handle is not reused even across resets.
    int nextHandle = 1;
    Event<Scene&, LoadSceneMode> sceneLoaded;
};

SceneState& scenes()
{
    static SceneState s;
    return s;
}

int BuildIndexOf(std::string_view name)
{
    const auto& order = scenes().buildOrder;
    auto it = std::find(order.begin(), order.end(), name);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

Scene* NewScene(std::string name, int buildIndex)
{
    auto& s = scenes();
    s.loaded.push_back(std::make_unique<Scene>(std::move(name), buildIndex, s.nextHandle++));
    return s.loaded.back().get();
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder)
{
    auto& s = scenes();
    // A name registered again keeps its build index and only gets the new builder.
    if (BuildIndexOf(name) < 0)
        s.buildOrder.push_back(name);
    s.builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsInBuildSettings(std::string_view name) { return BuildIndexOf(name) >= 0; }

const std::vector<std::string>& SceneManager::BuildSettings() { return scenes().buildOrder; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    if (!IsInBuildSettings(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build settings.");
        return;
    }
    // A Single load destroys objects immediately, so inside a frame it is queued instead; the null
    // operation marks the entry for RunDeferredLoads.
    if (Application::IsInFrame())
        scenes().pending.push_back({std::string(name), mode, nullptr});
    else
        Load(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!IsInBuildSettings(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build settings.");
        return nullptr;
    }
    // The queue and the caller share the operation, so the caller can hold back activation and
    // watch progress while the load waits.
    auto operation = std::make_shared<AsyncOperation>();
    scenes().pending.push_back({std::string(name), mode, operation, Time::realtimeSinceStartup(), Time::frameCount()});
    return operation;
}

Scene* SceneManager::Load(std::string_view name, LoadSceneMode mode)
{
    auto& s = scenes();
    // Unloading comes before the new scene is created, so the sweep cannot mark the new one
    // unloaded.
    if (mode == LoadSceneMode::Single)
        UnloadAllExceptPersistent();
    Scene* scene = NewScene(std::string(name), BuildIndexOf(name));
    // An additive load becomes active only when no scene is active or the persistent one is.
    if (mode == LoadSceneMode::Single || !s.active || s.active == s.persistent)
        s.active = scene;
    // Saved and restored rather than set to null, because a builder may itself load another scene
    // additively.
    Scene* previousBuilding = std::exchange(s.building, scene);
    // The unchecked find relies on callers having tested the name. The builder is copied, so it
    // stays intact if it registers its own name again while running.
    const Builder builder = s.builders.find(name)->second;
    builder(*scene);
    s.building = previousBuilding;
    // Raised once building is restored, so objects that listeners create no longer default to the
    // scene just built unless it is active.
    s.sceneLoaded.Raise(*scene, mode);
    return scene;
}

void SceneManager::UnloadAllExceptPersistent()
{
    auto& s = scenes();
    // Collected first, so the object list is not being walked while DestroyImmediate runs.
    std::vector<GameObject*> roots;
    for (const auto& object : AllGameObjects()) {
        if (object && !object->transform()->parent() && object->scene() != s.persistent)
            roots.push_back(object.get());
    }
    for (GameObject* root : roots)
        DestroyImmediate(root);
    for (auto& scene : s.loaded) {
        // Moving a scene out leaves a null slot, which the erase after the loop removes.
        if (scene.get() != s.persistent) {
            scene->loaded_ = false;
            s.unloaded.push_back(std::move(scene));
        }
    }
    s.loaded.erase(std::remove(s.loaded.begin(), s.loaded.end(), nullptr), s.loaded.end());
    s.active = nullptr;
}

Scene* SceneManager::GetActiveScene() { return scenes().active; }

bool SceneManager::SetActiveScene(Scene* scene)
{
    if (!scene || !scene->isLoaded())
        return false;
    scenes().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : scenes().loaded) {
        if (scene->name() == name)
            return scene.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(scenes().loaded.size()); }

// A negative index converts to a huge size_t, so at() throws std::out_of_range for it just as for
// an index past the end.
Scene* SceneManager::GetSceneAt(int index) { return scenes().loaded.at(static_cast<size_t>(index)).get(); }

void SceneManager::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    auto& s = scenes();
    if (!s.persistent) {
        // The persistent scene has no builder, hence -1. It joins the loaded list, so sceneCount
        // includes it.
        s.persistent = NewScene(persistentSceneName, -1);
    }
    object->SetScene(s.persistent);
}

void SceneManager::SetSimulatedLoadSeconds(std::string_view name, double seconds)
{
    scenes().loadSeconds[std::string(name)] = seconds;
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return scenes().sceneLoaded; }

Scene* SceneManager::SceneForNewObjects()
{
    auto& s = scenes();
    if (s.building)
        return s.building;
    // With nothing active, an unregistered scene is made on demand, so the result is not null.
    if (!s.active)
        s.active = NewScene("Untitled", -1);
    return s.active;
}

void SceneManager::StepAsyncOperations()
{
    auto& s = scenes();
    for (auto& load : s.pending) {
        // Progress starts at the earliest in the frame after the request, even for a load that
        // takes no time.
        if (!load.operation || load.operation->done_ || Time::frameCount() <= load.startedFrame)
            continue;
        auto seconds = s.loadSeconds.find(load.name);
        const double duration = seconds == s.loadSeconds.end() ? 0.0 : seconds->second;
        const double elapsed = Time::realtimeSinceStartup() - load.startedAt;
        const double fraction = duration <= 0.0 ? 1.0 : std::min(1.0, elapsed / duration);
        // Loading fills the first 0.9 of the progress and activation the rest: 1 s into a 2 s load
        // gives 0.45. A full fraction rounds to exactly 0.9f, which the activation test below
        // needs.
        load.operation->progress_ = static_cast<float>(0.9 * fraction);
    }
    // Activations happen in request order: a held load holds the ones behind it.
    while (!s.pending.empty() && s.pending.front().operation) {
        PendingLoad& front = s.pending.front();
        AsyncOperation& operation = *front.operation;
        if (operation.progress_ < 0.9f || !operation.allowSceneActivation_)
            break;
        // Taken off the queue before Load runs, because the builder and listeners may queue more
        // loads and reallocate the vector. The front reference is not used after this.
        PendingLoad load = std::move(front);
        s.pending.erase(s.pending.begin());
        Load(load.name, load.mode);
        // Marked done only after the scene is built, so completed listeners find it loaded.
        load.operation->progress_ = 1.0f;
        load.operation->done_ = true;
        load.operation->completed.Raise(*load.operation);
    }
}

bool SceneManager::HasPendingLoads() { return !scenes().pending.empty(); }

void SceneManager::RunDeferredLoads()
{
    auto& s = scenes();
    for (size_t i = 0; i < s.pending.size();) {
        if (s.pending[i].operation) {
            ++i;
            continue;
        }
        // The index stays put after the erase, since the next entry slides into this slot: with an
        // asynchronous A, then deferred B and C, both B and C run at index 1. Deferred loads that
        // a builder queues are reached in the same pass.
        PendingLoad load = std::move(s.pending[i]);
        s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
        Load(load.name, load.mode);
    }
}

void SceneManager::Reset()
{
    auto& s = scenes();
    s.buildOrder.clear();
    s.builders.clear();
    s.loadSeconds.clear();
    // Frees the Scene objects, unloaded ones included, so no Scene pointer may be used across a
    // Reset.
    s.loaded.clear();
    s.unloaded.clear();
    s.active = s.building = s.persistent = nullptr;
    s.pending.clear();
    s.sceneLoaded.Clear();
}

}  // namespace Engine
