#pragma once

#include "Engine/Core/Behaviour.h"
#include "Platform/Services/IRewardedAd.h"
#include "Platform/Services/SdkError.h"
#include "Runtime/CallbackQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Korvel::WordConnect {

class RewardSession;
struct ServiceConfig;

// Offers one extra letter hint for watching a rewarded ad during a level: asks for advertising
// consent, initialises the ads SDK, keeps one ad loaded (retrying after failures), shows it for
// the level in play with the level paused, and grants the hint to that same level on the reward.
// SDK answers may come from any thread: they only queue actions, which run here on the main
// thread, oldest first, at the start of the service's frame. Settings come from the account
// service's Config; with ads disabled the service does nothing at all.
class KorvelAdsService final : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(KorvelAdsService)

    static constexpr float retrySeconds = 30.0f;
    static constexpr float disposalDelaySeconds = 1.0f;

    static constexpr const char* loadingText = "Đang tải quảng cáo…";
    static constexpr const char* offerText = "Xem quảng cáo để nhận 1 gợi ý chữ";
    static constexpr const char* notReadyText = "Quảng cáo chưa sẵn sàng. Thử lại sau.";
    static constexpr const char* showFailedText = "Không thể hiển thị quảng cáo.";
    static constexpr const char* consentUpdateFailedText = "Chưa lấy được tùy chọn quảng cáo.";
    static constexpr const char* consentFormFailedText = "Chưa hoàn tất tùy chọn quảng cáo.";
    static constexpr const char* privacyFormFailedText = "Không mở được tùy chọn quyền riêng tư.";

    // The live service: the one created last, null once it is destroyed.
    static KorvelAdsService* Instance();

    // An ad can be shown now for a level.
    bool Ready() const;
    // The player must be offered the privacy options.
    bool PrivacyRequired() const;
    const std::string& Status() const { return status; }
    // Whether ads are used at all: the account service and its Config exist and enable them.
    bool AdsEnabled() const;

    void ShowRewardedHint();
    void ShowPrivacyOptions();

    bool Initialized() const { return initialized; }
    bool Loading() const { return loading; }
    bool Showing() const { return showing; }
    double RetryAt() const { return retryAt; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A callback for the SDK that puts `handler` with its arguments on the queue.
    template <class... Args>
    std::function<void(Args...)> Queued(void (KorvelAdsService::*handler)(Args...));

    void RunQueued();
    void OnConsentUpdated(std::optional<Platform::Services::SdkError> error);
    void OnConsentFormDismissed(std::optional<Platform::Services::SdkError> error);
    void OnPrivacyOptionsDismissed(std::optional<Platform::Services::SdkError> error);
    void InitializeIfAllowed();
    void OnInitialized();
    void Load();
    void OnAdLoaded(std::shared_ptr<Platform::Services::IRewardedAd> loaded,
                    std::optional<Platform::Services::SdkError> error);
    void LoadWhenDue();
    void Finish(const std::shared_ptr<Platform::Services::IRewardedAd>& finished, RewardSession& session,
                bool failed);
    Engine::Routine DisposeLater(std::shared_ptr<Platform::Services::IRewardedAd> finished);
    void DestroyHeldAd();
    const ServiceConfig* Config() const;

    std::string status;
    std::shared_ptr<Platform::Services::IRewardedAd> ad;
    std::shared_ptr<Platform::Services::IRewardedAd> shownAd;  // until its delayed disposal
    bool initialized = false;
    bool loading = false;
    bool showing = false;
    double retryAt = 0.0;
    std::shared_ptr<CallbackQueue> callbacks;
};

}  // namespace Korvel::WordConnect
