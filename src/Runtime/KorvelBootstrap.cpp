#include "Runtime/KorvelBootstrap.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "MinigameBase/Runtime/AudioSettings.h"
#include "Platform/WebRequest.h"
#include "Progress/ProgressSaveRetry.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Runtime/KorvelAccountService.h"
#include "Runtime/KorvelAdsService.h"
#include "Runtime/ServiceConfig.h"

namespace Korvel::WordConnect {

void KorvelBootstrap::Register() { Engine::Application::AddBeforeFirstSceneHook(&KorvelBootstrap::Initialize); }

void KorvelBootstrap::Initialize()
{
    if (Engine::FindFirstObjectByType<KorvelAccountService>(true))
        return;
    ProgressStore::Initialize();
    Vyn::MinigameBase::AudioSettings::Load();  // the device's sound settings, before anything plays
    Engine::GameObject* services = Engine::GameObject::Create(servicesObjectName);
    Engine::SceneManager::DontDestroyOnLoad(services);
    // Each Awake runs as its component is added, so the ads service and the panel find the account
    // service and its Config.
    services->AddComponent<KorvelAccountService>();
    services->AddComponent<KorvelAdsService>();
    services->AddComponent<KorvelAccountPanel>();
    services->AddComponent<ProgressSaveRetry>();
}

void KorvelBootstrap::UseDevelopmentServer(const std::string& apiBaseUrl, const std::string& caFile)
{
    ServiceConfig::UseDevelopmentApi(apiBaseUrl);
    Platform::WebRequest::SetExtraCaFile(caFile);
}

}  // namespace Korvel::WordConnect
