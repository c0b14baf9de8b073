#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/TextLabel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Korvel::WordConnect {

class KorvelAccountService;

// The account interface: a pill in the top-right corner that opens a modal card with the account
// state and actions. Built in code, the pill when it starts and the modal when it first opens, from
// generated rounded sprites and the default font, with the widget factories below (the panel's own
// styles of the engine's widgets); every frame it mirrors the account service. Hidden in the intro
// and while a level is played.
class KorvelAccountPanel final : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(KorvelAccountPanel)

    using Action = std::function<void()>;

    void ToggleModal(bool show);
    void Login(bool linking);

    static Engine::TextLabel* CreateLabel(const std::string& value, Engine::Transform* parent, Engine::Vector2 position,
                                          Engine::Vector2 size, float fontSize, Engine::TextAnchor alignment,
                                          std::optional<Engine::Color> color = std::nullopt);
    Engine::Button* CreatePillButton(const std::string& title, Engine::Transform* parent, Engine::Vector2 anchor,
                                     Engine::Vector2 position, Engine::Vector2 size, Action action) const;
    Engine::Button* CreateCircleButton(const std::string& label, Engine::Transform* parent, Engine::Vector2 anchor,
                                       Engine::Vector2 position, Engine::Vector2 size, Action action) const;
    static Engine::Button* CreateRoundedButton(const std::string& title, Engine::Transform* parent, Engine::Vector2 position,
                                               Engine::Vector2 size, float fontSize, std::shared_ptr<Engine::Sprite> sprite,
                                               Engine::Color color, Action action);
    Engine::Button* CreateOutlineButton(const std::string& title, Engine::Transform* parent, Engine::Vector2 position,
                                        Engine::Vector2 size, float fontSize, Action action,
                                        std::optional<Engine::Color> color = std::nullopt) const;
    static Engine::Button* CreateTextLink(const std::string& title, Engine::Transform* parent, Engine::Vector2 position,
                                          Engine::Vector2 size, float fontSize, Action action);
    Engine::InputField* CreateInput(const std::string& hint, Engine::Transform* parent, float y, bool secret) const;

    // The built hierarchy, for the game's screens and tests; null before the panel started, and the
    // modal's parts (all but root() and the trigger's) null until the modal first opened.
    Engine::GameObject* root() const { return root_.get(); }
    Engine::GameObject* modalContainer() const { return modalContainer_.get(); }
    Engine::Button* accountTriggerBtn() const { return accountTriggerBtn_.get(); }
    Engine::TextLabel* accountTriggerText() const { return accountTriggerText_.get(); }
    Engine::GameObject* loggedInView() const { return loggedInView_.get(); }
    Engine::GameObject* loggedOutView() const { return loggedOutView_.get(); }
    Engine::TextLabel* profileName() const { return profileName_.get(); }
    Engine::TextLabel* profileStatusBadge() const { return profileStatusBadge_.get(); }
    Engine::TextLabel* syncDetailText() const { return syncDetailText_.get(); }
    Engine::Button* syncBtn() const { return syncBtn_.get(); }
    Engine::Button* linkBtn() const { return linkBtn_.get(); }
    Engine::Button* manageBtn() const { return manageBtn_.get(); }
    Engine::Button* logoutBtn() const { return logoutBtn_.get(); }
    Engine::InputField* identifierInput() const { return identifierInput_.get(); }
    Engine::InputField* passwordInput() const { return passwordInput_.get(); }
    Engine::Button* loginBtn() const { return loginBtn_.get(); }
    Engine::Button* googleBtn() const { return googleBtn_.get(); }
    Engine::Button* registerBtn() const { return registerBtn_.get(); }
    Engine::TextLabel* offlineNoticeText() const { return offlineNoticeText_.get(); }
    // The card under the modal about the store on this device: why progress cannot be read or
    // saved, and the ways out of a damaged store that need no account.
    Engine::GameObject* deviceStoreCard() const { return deviceStoreCard_.get(); }
    Engine::TextLabel* deviceStoreText() const { return deviceStoreText_.get(); }
    Engine::Button* restoreLastGoodBtn() const { return restoreLastGoodBtn_.get(); }
    Engine::Button* startOverBtn() const { return startOverBtn_.get(); }
    bool linkingAccount() const { return linkingAccount_; }

    // The label of a button made by the factories.
    static Engine::TextLabel* LabelOf(const Engine::Button* button);

protected:
    void Start() override;
    void Update() override;

private:
    void CreateModalSprites();
    void BuildCanvas();
    void BuildModal();
    void BuildLoggedInView(Engine::Transform* card);
    void BuildLoggedOutView(Engine::Transform* card);
    void BuildDeviceStoreCard(Engine::Transform* cards);
    void ApplySafeArea();
    bool ModalOpen() const;
    void OpenAccountSite() const;
    void OnSyncPressed();
    void OnLinkPressed();
    void RecoverOnDevice(const std::string& failurePrefix, const std::function<bool()>& recovery);

    void ShowVisibility(KorvelAccountService* service);
    void ShowModal(const KorvelAccountService* service);
    void ShowLoggedOut(const KorvelAccountService* service);
    void ShowLoggedIn(const KorvelAccountService* service);
    void ShowDeviceStore(const KorvelAccountService* service);

    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Engine::RectTransform> safeArea_;
    Engine::Ref<Engine::GameObject> modalContainer_;
    Engine::Ref<Engine::RectTransform> cards_;
    Engine::Ref<Engine::RectTransform> modalCard_;
    Engine::Ref<Engine::Button> accountTriggerBtn_;
    Engine::Ref<Engine::TextLabel> accountTriggerText_;
    Engine::Ref<Engine::GameObject> loggedInView_;
    Engine::Ref<Engine::GameObject> loggedOutView_;
    Engine::Ref<Engine::TextLabel> profileName_;
    Engine::Ref<Engine::TextLabel> profileStatusBadge_;
    Engine::Ref<Engine::TextLabel> syncDetailText_;
    Engine::Ref<Engine::Button> syncBtn_;
    Engine::Ref<Engine::Button> linkBtn_;
    Engine::Ref<Engine::Button> manageBtn_;
    Engine::Ref<Engine::Button> logoutBtn_;
    Engine::Ref<Engine::InputField> identifierInput_;
    Engine::Ref<Engine::InputField> passwordInput_;
    Engine::Ref<Engine::Button> loginBtn_;
    Engine::Ref<Engine::Button> googleBtn_;
    Engine::Ref<Engine::Button> registerBtn_;
    Engine::Ref<Engine::TextLabel> offlineNoticeText_;
    Engine::Ref<Engine::GameObject> deviceStoreCard_;
    Engine::Ref<Engine::TextLabel> deviceStoreText_;
    Engine::Ref<Engine::Button> restoreLastGoodBtn_;
    Engine::Ref<Engine::Button> startOverBtn_;
    std::string deviceStoreFailure_;  // why the last recovery on the device did not happen
    Engine::Rect lastSafe_;
    bool linkingAccount_ = false;
    std::shared_ptr<Engine::Sprite> spriteCard_, spriteInput_, spritePrimaryBtn_, spriteGoogleBtn_, spriteSecondaryBtn_,
        spriteDangerBtn_, spritePill_, spriteCircle_;
};

}  // namespace Korvel::WordConnect
