#include "Intro/IntroLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/EnhancedTouchSupport.h"

namespace {

// A held load reports this progress once the scene is ready to activate.
constexpr float readyProgress = 0.9f;

}  // namespace

void IntroLoader::Awake()
{
    if (!Engine::EnhancedTouchSupport::enabled())
        Engine::EnhancedTouchSupport::Enable();
}

void IntroLoader::Start() { StartRoutine(LoadTargetScene()); }

Engine::Routine IntroLoader::LoadTargetScene()
{
    float timer = 0.0f;
    const auto operation = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
    if (!operation) {
        Engine::Log::Error("Intro target scene is missing from build settings.");
        co_return;
    }
    operation->SetAllowSceneActivation(false);
    // Real frame time, so a paused time scale cannot hold the intro forever.
    while (timer < minimumIntroTime || operation->progress() < readyProgress) {
        timer += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    operation->SetAllowSceneActivation(true);
}
