/*
 * Builds and runs the Korvel account overlay: a trigger button in the top right corner and a modal
 * with a signed-in view, a sign-in form and a card for damaged progress on the device. Start makes
 * the canvas and trigger, and the first ToggleModal(true) builds the modal, so code that touches
 * the modal's widgets has to check modalContainer_ first. Update then polls the account service
 * and ProgressStore and writes their state into the widgets. Clicks go the other way: they call
 * the service or the store, or set linkingAccount_, and the next Update shows the outcome. The
 * sprites have to exist before the factories that draw with them run.
 */
#include "Runtime/KorvelAccountPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ShapeSprites.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "Platform/Browser.h"
#include "Platform/StorageSync.h"
#include "Progress/ProgressNotice.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountService.h"

#include <algorithm>

namespace Korvel::WordConnect {
namespace {

using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::Widgets;

// ShowVisibility compares the active scene's name with this one, so renaming the scene without
// changing it here would show the trigger during the intro.
constexpr const char* introSceneName = "IntroScene";
constexpr Vector2 centre = Widgets::centre;

// The game's palette: a card in its deep violet ink with white and lavender texts, buttons in its
// warm accent and soft colours with ink captions, white fields. Every text reads at 4.5 : 1 or
// more on what it lies on, every control stands out from the card at 3 : 1 or more.
constexpr Color white{1, 1, 1, 1};
// Serves twice: as the fill of the cards and as the caption colour on the light buttons, so a
// change has to keep both readable.
constexpr Color ink{0.23f, 0.16f, 0.42f, 1};
constexpr Color box{0.31f, 0.23f, 0.54f, 1};
constexpr Color lavender{0.80f, 0.74f, 1.0f, 1};
constexpr Color accent{0.95f, 0.6f, 0.29f, 1};
constexpr Color green{0.30f, 0.75f, 0.45f, 1};
constexpr Color coral{0.98f, 0.55f, 0.55f, 1};
constexpr Color link{0.55f, 0.80f, 1.0f, 1};
constexpr Color placeholder{0.40f, 0.37f, 0.54f, 1};
constexpr Color healthy{0.45f, 0.90f, 0.55f, 1};
constexpr Color warning{1.0f, 0.70f, 0.35f, 1};
constexpr Color dim{0.05f, 0.02f, 0.12f, 0.72f};

// Sizes in the canvas's reference units; no text under 20, so that it is 12 px or more on a
// 450 × 800 screen.
constexpr float textSize = 20;
constexpr float buttonTextSize = 22;
constexpr Vector2 cardSize{600, 660};
// The two views share this box. Centred at viewY it spans 205 to -315 on a card that reaches from
// 330 to -330, which keeps it under the subtitle's lower edge at 229 and 15 above the card's
// bottom.
constexpr Vector2 viewSize{560, 520};
constexpr float viewY = -55;
constexpr float rowWidth = 520;
// The device store card under the card: a notice, or a notice with the two ways out.
constexpr float cardGap = 16;
// Room for the text and both buttons around the middle: the text box spans 34 to 90, the restore
// button -28 to 28 and the start over button -87 to -37, all within 100 either way.
constexpr float deviceCardHeight = 200;
// Without the buttons the 84 high text box fits here with 8 to spare above and below.
constexpr float deviceNoticeHeight = 100;

namespace Text {
constexpr const char* trigger = "👤 Tài khoản";
constexpr const char* triggerPrefix = "👤 ";
constexpr const char* defaultName = "Người chơi";
// The browser keeps the store's key beside its data: only the cloud copy keeps progress safe there.
constexpr const char* keyWithDataNotice = "Trình duyệt giữ khóa cùng dữ liệu: hãy đồng bộ đám mây để giữ tiến trình";
constexpr const char* healthyBadge = "● Đã kết nối • Dữ liệu an toàn";
constexpr const char* quarantinedBadge = "⚠️ Dữ liệu cần kiểm tra";
constexpr const char* quarantinedDetail = "Đồng bộ tạm dừng. Dữ liệu cần được kiểm tra và khôi phục.";
constexpr const char* quarantinedNotice = "Dữ liệu cần kiểm tra. Đồng bộ đã tạm dừng.";
constexpr const char* sync = "🔄 Đồng bộ đám mây ngay";
constexpr const char* recover = "🛠️ Khôi phục từ đám mây";
constexpr const char* login = "Đăng nhập Korvel";
constexpr const char* confirmLink = "Xác nhận liên kết Korvel";
constexpr const char* damagedOnDevice = "Dữ liệu tiến độ trên máy bị hỏng. Có thể khôi phục mà không cần tài khoản:";
constexpr const char* restoreLastGood = "♻️ Khôi phục bản lưu tốt gần nhất trên máy";
constexpr const char* startOver = "🧹 Bắt đầu lại (giữ nguyên tệp hỏng)";
// A prefix: RecoverOnDevice appends the reason and a full stop, so the space at the end matters.
constexpr const char* restoreFailed = "Không thể khôi phục: ";
constexpr const char* startOverFailed = "Không thể bắt đầu lại: ";
}  // namespace Text

// A button on `rect` whose target graphic is `target`, doing `action` when clicked.
Engine::Button* AddButton(Engine::RectTransform* rect, Engine::Graphic* target, KorvelAccountPanel::Action action)
{
    Engine::Button* button = Widgets::MakeButton(rect, target);
    button->onClick().Subscribe(std::move(action));
    return button;
}

// The common base of the filled buttons. The tinted image goes on `rect` itself and becomes the
// button's target graphic, while the caption is a child, which is where LabelOf looks for it
// later.
Engine::Button* ImageButton(const std::string& title, Engine::RectTransform* rect, std::shared_ptr<Engine::Sprite> sprite,
                            Color imageColor, Vector2 labelSize, float fontSize, Color labelColor,
                            KorvelAccountPanel::Action action)
{
    Engine::Button* button = AddButton(rect, Widgets::Sliced(rect, std::move(sprite), imageColor), std::move(action));
    KorvelAccountPanel::CreateLabel(title, rect, {}, labelSize, fontSize, TextAnchor::MiddleCenter, labelColor);
    return button;
}

// The per-frame methods call this with the state they want, so an object already in that state is
// left alone. It compares the object's own flag, which stays true under a hidden parent.
void SetActiveIfChanged(Engine::GameObject* object, bool active)
{
    if (object->activeSelf() != active)
        object->SetActive(active);
}

// The host the links to the account site name.
std::string AccountSiteDomain()
{
    // The captions that use this are put together once, when the modal is built, so they keep the
    // domain the service had at that moment.
    const auto* service = KorvelAccountService::Instance();
    return service ? service->Config().AccountSiteDomain() : std::string();
}

}  // namespace

// ---- generated sprites ----

// The game's rounded shapes: white fills the images tint, large radii, no hairline borders. The
// modal's are painted with it, when it first opens.
void KorvelAccountPanel::CreateModalSprites()
{
    // Has to run before the modal's views are built, since their factories read these members. The
    // pill sprite is not among them: the trigger needs it earlier, so BuildCanvas makes it.
    spriteCard_ = Engine::ShapeSprites::RoundedRect(96, 96, 40, white);
    spriteInput_ = Engine::ShapeSprites::RoundedRect(64, 64, 18, white);
    spritePrimaryBtn_ = Engine::ShapeSprites::RoundedRect(64, 64, 24, white);
    // The button kinds share one sprite and differ only in the tint of their images. Changing the
    // shape of one kind means giving it a sprite of its own.
    spriteGoogleBtn_ = spritePrimaryBtn_;
    spriteSecondaryBtn_ = spritePrimaryBtn_;
    spriteDangerBtn_ = spritePrimaryBtn_;
    // A radius of 31 on a 64 square leaves next to no straight edge, so the shape reads as a
    // circle while the rect it is drawn on is square.
    spriteCircle_ = Engine::ShapeSprites::RoundedRect(64, 64, 31, white);
}

// ---- widget factories ----

Engine::TextLabel* KorvelAccountPanel::CreateLabel(const std::string& value, Engine::Transform* parent, Vector2 position,
                                                   Vector2 size, float fontSize, TextAnchor alignment,
                                                   std::optional<Color> color)
{
    return Widgets::Label(Widgets::Rect("Label", parent, centre, position, size), value, fontSize, color.value_or(white),
                          Engine::FontStyle::Normal, alignment);
}

// `position` is the button's middle measured from `anchor`, which lets the trigger hang on a
// corner. The caption box is 10 narrower and 4 lower than the button, so that long titles stay off
// the rounded ends.
Engine::Button* KorvelAccountPanel::CreatePillButton(const std::string& title, Engine::Transform* parent, Vector2 anchor,
                                                     Vector2 position, Vector2 size, Action action) const
{
    Engine::RectTransform* rect = Widgets::Rect(title, parent, anchor, position, size);
    return ImageButton(title, rect, spritePill_, white, {size.x - 10, size.y - 4}, textSize, ink, std::move(action));
}

Engine::Button* KorvelAccountPanel::CreateCircleButton(const std::string& label, Engine::Transform* parent, Vector2 anchor,
                                                       Vector2 position, Vector2 size, Action action) const
{
    Engine::RectTransform* rect = Widgets::Rect("Circle Button", parent, anchor, position, size);
    return ImageButton(label, rect, spriteCircle_, white, size, buttonTextSize, ink, std::move(action));
}

Engine::Button* KorvelAccountPanel::CreateRoundedButton(const std::string& title, Engine::Transform* parent, Vector2 position,
                                                        Vector2 size, float fontSize, std::shared_ptr<Engine::Sprite> sprite,
                                                        Color color, Action action)
{
    return ImageButton(title, Widgets::Rect(title, parent, centre, position, size), std::move(sprite), color,
                       {size.x - 16, size.y - 4}, fontSize, ink, std::move(action));
}

// Despite the name it draws a filled shape, tinted with `color` or with lavender when none is
// given.
Engine::Button* KorvelAccountPanel::CreateOutlineButton(const std::string& title, Engine::Transform* parent, Vector2 position,
                                                        Vector2 size, float fontSize, Action action,
                                                        std::optional<Color> color) const
{
    return ImageButton(title, Widgets::Rect(title, parent, centre, position, size), spriteDangerBtn_, color.value_or(lavender),
                       {size.x - 10, size.y - 4}, fontSize, ink, std::move(action));
}

Engine::Button* KorvelAccountPanel::CreateTextLink(const std::string& title, Engine::Transform* parent, Vector2 position,
                                                   Vector2 size, float fontSize, Action action)
{
    Engine::RectTransform* rect = Widgets::Rect(title, parent, centre, position, size);
    Engine::TextLabel* label = CreateLabel(title, rect, {}, size, fontSize, TextAnchor::MiddleCenter, link);
    // The label is the link's only graphic, so it has to catch the pointer itself; without this a
    // click would find nothing to hit.
    label->SetRaycastTarget(true);
    return AddButton(rect, label, std::move(action));
}

// One field for both inputs: `secret` switches to masked entry and to the shorter limit of 72
// characters instead of 254. The hint also names the object.
Engine::InputField* KorvelAccountPanel::CreateInput(const std::string& hint, Engine::Transform* parent, float y,
                                                    bool secret) const
{
    Engine::RectTransform* rect = Widgets::Rect(hint, parent, centre, {0, y}, {rowWidth, 56});
    Engine::Image* face = Widgets::Sliced(rect, spriteInput_, white);
    auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(face);
    // 484 wide and shifted 8 to the right, the text runs from -234 to 250 in a field that spans
    // -260 to 260: 26 free on the left, 10 on the right. The hint uses the same box, so typed text
    // starts exactly where the hint did.
    Engine::TextLabel* entry = CreateLabel("", rect, {8, 0}, {rowWidth - 36, 48}, buttonTextSize, TextAnchor::MiddleLeft, ink);
    // What the player types is shown literally, even when it looks like a formatting tag.
    entry->SetRichText(false);
    Engine::TextLabel* hintLabel =
        CreateLabel(hint, rect, {8, 0}, {rowWidth - 36, 48}, buttonTextSize, TextAnchor::MiddleLeft, placeholder);
    field->SetTextComponent(entry);
    field->SetPlaceholder(hintLabel);
    field->SetCharacterLimit(secret ? 72 : 254);
    field->SetContentType(secret ? Engine::InputField::ContentType::Password : Engine::InputField::ContentType::Standard);
    return field;
}

// Finds the caption by type under the button. The callers use the result without a check, so it is
// meant for buttons that ImageButton gave a label.
Engine::TextLabel* KorvelAccountPanel::LabelOf(const Engine::Button* button)
{
    return button->gameObject()->GetComponentInChildren<Engine::TextLabel>(true);
}

// ---- building ----

// The modal is built when it first opens: most starts never open it, and painting its sprites
// would delay the first frame.
void KorvelAccountPanel::Start() { BuildCanvas(); }

void KorvelAccountPanel::BuildCanvas()
{
    Engine::GameObject* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Korvel Account UI", transform());
    // Update does nothing until this is set.
    root_ = canvasObject;
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(100);
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // Width and height weigh equally. On a 450 × 800 screen both ratios are 0.625, so a text of 20
    // units comes out at 12.5 px.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<Engine::GraphicRaycaster>();

    safeArea_ = Widgets::Stretch("Safe Area", canvasObject->transform());
    // Sets the anchors before anything is placed inside, so the trigger and later the modal follow
    // the usable part of the screen.
    ApplySafeArea();
    spritePill_ = Engine::ShapeSprites::RoundedRect(64, 64, 25, white);
    // Centred 97 left of and 37 below the top right corner, a 170 × 50 button keeps a margin of 12
    // to both edges: 97 - 85 and 37 - 25.
    accountTriggerBtn_ = CreatePillButton(Text::trigger, safeArea_.get(), {1, 1}, {-97, -37}, {170, 50},
                                          [this] { ToggleModal(!ModalOpen()); });
    // Kept because Update rewrites this caption each frame and would otherwise search for it each
    // time.
    accountTriggerText_ = LabelOf(accountTriggerBtn_.get());
}

// Creation order is drawing order here: the backdrop comes first so that the cards lie over it and
// it takes the clicks beside them. ToggleModal is the only caller and runs this once, while
// modalContainer_ is still unset.
void KorvelAccountPanel::BuildModal()
{
    CreateModalSprites();
    Engine::RectTransform* modal = Widgets::Stretch("Account Modal", safeArea_.get());
    modalContainer_ = modal->gameObject();
    Engine::RectTransform* backdrop = Widgets::Stretch("Backdrop", modal);
    AddButton(backdrop, Widgets::Plain(backdrop, dim), [this] { ToggleModal(false); });

    // The card, and the device store card under it while that one shows; on a screen too small
    // for them they shrink as a whole.
    Engine::RectTransform* cards = Widgets::Rect("Cards", modal, centre, {0, 0}, cardSize);
    cards->gameObject()->AddComponent<Engine::ShrinkToFit>();
    cards_ = cards;
    Engine::RectTransform* card = Widgets::Rect("Modal Card", cards, centre, {0, 0}, cardSize);
    modalCard_ = card;
    Widgets::Sliced(card, spriteCard_, ink);
    CreateLabel("TÀI KHOẢN & ĐỒNG BỘ", card, {0, 282}, {480, 40}, 26, TextAnchor::MiddleCenter, white);
    // Chosen once, at building; the subtitle is not refreshed afterwards.
    const char* subtitle = Platform::StorageSync::KeyKeptWithData() ? Text::keyWithDataNotice : "Lưu tiến trình đám mây an toàn";
    CreateLabel(subtitle, card, {0, 244}, {480, 30}, textSize, TextAnchor::MiddleCenter, lavender);
    CreateCircleButton("✕", card, {1, 1}, {-40, -40}, {48, 48}, [this] { ToggleModal(false); });

    BuildLoggedInView(card);
    BuildLoggedOutView(card);
    BuildDeviceStoreCard(cards);
    // Left hidden so that ToggleModal can fill the modal with the current state before it shows
    // it.
    modalContainer_->SetActive(false);
}

// The sizes and positions of the card and its text are only starting values: ShowDeviceStore sets
// them again whenever the card has something to say.
void KorvelAccountPanel::BuildDeviceStoreCard(Engine::Transform* cards)
{
    Engine::RectTransform* card = Widgets::Rect("Device Store Card", cards, centre, {}, {cardSize.x, deviceCardHeight});
    deviceStoreCard_ = card->gameObject();
    Widgets::Sliced(card, spriteCard_, ink);
    deviceStoreText_ = CreateLabel("", card, {0, 62}, {rowWidth, 56}, textSize, TextAnchor::MiddleCenter, warning);
    restoreLastGoodBtn_ = CreateRoundedButton(Text::restoreLastGood, card, {0, 0}, {rowWidth, 56}, buttonTextSize,
                                              spriteSecondaryBtn_, lavender, [this] {
                                                  RecoverOnDevice(Text::restoreFailed, [] { return ProgressStore::RestoreLastGood(); });
                                              });
    startOverBtn_ = CreateOutlineButton(
        Text::startOver, card, {0, -62}, {rowWidth, 50}, textSize,
        [this] {
            // The lambda reports success whenever StartOver returns; a storage fault thrown from
            // it is caught in RecoverOnDevice and becomes the card's message.
            RecoverOnDevice(Text::startOverFailed, [] {
                ProgressStore::StartOver();
                return true;
            });
        },
        coral);
    deviceStoreCard_->SetActive(false);
}

// Rows sit at fixed heights, so the link button leaves its gap between the sync button and the
// site link when ShowLoggedIn hides it.
void KorvelAccountPanel::BuildLoggedInView(Engine::Transform* card)
{
    Engine::RectTransform* view = Widgets::Rect("Logged In View", card, centre, {0, viewY}, viewSize);
    loggedInView_ = view->gameObject();

    Engine::RectTransform* profile = Widgets::Rect("Profile Box", view, centre, {0, 165}, {rowWidth, 190});
    Widgets::Sliced(profile, spriteInput_, box);
    Engine::RectTransform* avatar = Widgets::Rect("Avatar", profile, {0, 0.5f}, {52, 36}, {64, 64});
    Widgets::Plain(avatar, ink)->SetSprite(spriteCircle_);
    CreateLabel("👤", avatar, {0, 0}, {64, 64}, 30, TextAnchor::MiddleCenter, white);
    profileName_ = CreateLabel(Text::defaultName, profile, {50, 52}, {400, 36}, 24, TextAnchor::MiddleLeft, white);
    profileStatusBadge_ = CreateLabel(Text::healthyBadge, profile, {50, 16}, {400, 30}, textSize, TextAnchor::MiddleLeft, healthy);
    // Three lines: the service's status lines are long.
    syncDetailText_ = CreateLabel("", profile, {0, -46}, {rowWidth - 32, 84}, textSize, TextAnchor::MiddleLeft, lavender);

    syncBtn_ = CreateRoundedButton(Text::sync, view, {0, 30}, {rowWidth, 60}, buttonTextSize, spritePrimaryBtn_, accent,
                                   [this] { OnSyncPressed(); });
    linkBtn_ = CreateRoundedButton("🔗 Liên kết tài khoản Korvel", view, {0, -38}, {rowWidth, 56}, buttonTextSize,
                                   spriteSecondaryBtn_, lavender, [this] { OnLinkPressed(); });
    manageBtn_ = CreateTextLink("Quản lý tài khoản tại " + AccountSiteDomain() + " ↗", view, {0, -92}, {rowWidth, 40},
                                textSize, [this] { OpenAccountSite(); });
    logoutBtn_ = CreateOutlineButton("Đăng xuất", view, {0, -145}, {220, 50}, textSize,
                                     [] {
                                         // The service is looked up at the click, not captured at
                                         // building, so the button holds no pointer that could
                                         // outlive it.
                                         if (auto* live = KorvelAccountService::Instance())
                                             live->Logout();
                                     },
                                     coral);
}

void KorvelAccountPanel::BuildLoggedOutView(Engine::Transform* card)
{
    Engine::RectTransform* view = Widgets::Rect("Logged Out View", card, centre, {0, viewY}, viewSize);
    loggedOutView_ = view->gameObject();

    CreateLabel("Đăng nhập để lưu tiến trình và chơi trên nhiều thiết bị.", view, {0, 232}, {rowWidth, 56}, textSize,
                TextAnchor::MiddleCenter, white);
    googleBtn_ = CreateRoundedButton("🎮 Đăng nhập Google Play", view, {0, 166}, {rowWidth, 60}, buttonTextSize,
                                     spriteGoogleBtn_, green, [] {
                                         if (auto* live = KorvelAccountService::Instance())
                                             live->GoogleSignIn(true);
                                     });
    CreateLabel("── hoặc đăng nhập bằng tài khoản Korvel ──", view, {0, 112}, {rowWidth, 30}, textSize,
                TextAnchor::MiddleCenter, lavender);
    identifierInput_ = CreateInput("Email hoặc tên tài khoản", view, 60, false);
    passwordInput_ = CreateInput("Mật khẩu Korvel", view, -6, true);
    // Reads linkingAccount_ at the click, which lets the same form sign in or link an account
    // depending on how the player got here.
    loginBtn_ = CreateRoundedButton(Text::login, view, {0, -76}, {rowWidth, 60}, buttonTextSize, spritePrimaryBtn_, accent,
                                    [this] { Login(linkingAccount_); });
    registerBtn_ = CreateTextLink("Chưa có tài khoản? Đăng ký tại " + AccountSiteDomain() + " ↗", view, {0, -130},
                                  {rowWidth, 40}, textSize, [this] { OpenAccountSite(); });
    // Three lines: the service's status lines are long.
    offlineNoticeText_ = CreateLabel("Đang chơi ngoại tuyến (tiến trình lưu trên máy).", view, {0, -205}, {rowWidth, 84},
                                     textSize, TextAnchor::MiddleCenter, lavender);
}

// Turns the safe area from pixels into anchors, which are fractions of the screen. On 1080 × 2400
// with a safe area at y 80 and 2240 high, the anchors run from 80 / 2400 = 0.033 to 2320 / 2400 =
// 0.967.
void KorvelAccountPanel::ApplySafeArea()
{
    const Engine::Rect safe = Engine::Screen::safeArea();
    // A screen size of 0 counts as 1, so the divisions below stay finite.
    const auto width = static_cast<float>(std::max(Engine::Screen::width(), 1));
    const auto height = static_cast<float>(std::max(Engine::Screen::height(), 1));
    safeArea_->SetAnchorMin({safe.x / width, safe.y / height});
    safeArea_->SetAnchorMax({(safe.x + safe.width) / width, (safe.y + safe.height) / height});
    // With both offsets at zero the rect lies exactly on its anchors, whatever it was before.
    safeArea_->SetOffsetMin({0, 0});
    safeArea_->SetOffsetMax({0, 0});
    // Update compares against this to lay out again only after a change, such as a rotation.
    lastSafe_ = safe;
}

// ---- actions ----

void KorvelAccountPanel::ToggleModal(bool show)
{
    if (!show) {
        // Closing abandons a link in progress, so the next opening starts from the profile again.
        // This comes before the check below and so holds without a modal too.
        linkingAccount_ = false;
        if (!modalContainer_)
            return;
        // A password typed but not sent does not wait in the hidden field for the next opening.
        passwordInput_->SetText("");
    } else if (!modalContainer_) {
        BuildModal();
        // Fills the new modal before it is shown, or its first frame could have both views on top
        // of each other. Later openings don't need this: once the modal exists, Update refreshes
        // it even while it is closed.
        if (const auto* service = KorvelAccountService::Instance())
            ShowModal(service);
    }
    modalContainer_->SetActive(show);
}

// False as well before the modal has been built, so the trigger's first click opens it.
bool KorvelAccountPanel::ModalOpen() const { return modalContainer_ && modalContainer_->activeSelf(); }

// Takes the password out of the field before calling the service, so it has to be typed again
// after a refused attempt. The identifier stays for the retry.
void KorvelAccountPanel::Login(bool linking)
{
    const std::string password = passwordInput_->text();
    passwordInput_->SetText("");
    if (auto* service = KorvelAccountService::Instance())
        service->Login(identifierInput_->text(), password, linking);
}

void KorvelAccountPanel::OnSyncPressed()
{
    auto* service = KorvelAccountService::Instance();
    if (!service)
        return;
    // The same test picks the button's caption in ShowLoggedIn; the two have to stay alike, or the
    // button would do something other than it says.
    if (ProgressStore::StorageCorrupted())
        service->RecoverFromCloud();
    else
        service->Sync();
}

void KorvelAccountPanel::OnLinkPressed()
{
    // Only raises the flag: the next ShowModal swaps the profile for the sign-in form. The flag
    // falls when the modal is closed or when the profile reports the Korvel link.
    linkingAccount_ = true;
    identifierInput_->SetText("");
    passwordInput_->SetText("");
}

// A store that cannot be written refuses, every file left as it was; the card says why.
void KorvelAccountPanel::RecoverOnDevice(const std::string& failurePrefix, const std::function<bool()>& recovery)
{
    auto* service = KorvelAccountService::Instance();
    // Progress is not replaced under a running request or a game in play. The click is then
    // dropped without a message.
    if (!service || service->Busy() || service->InGameFlow())
        return;
    try {
        // Only a true result clears the old message and has the service refresh the levels; on
        // false both stay as they were.
        if (recovery()) {
            deviceStoreFailure_.clear();
            service->RefreshLevels();
        }
    } catch (const Platform::StorageFault::Error& error) {
        // Kept in a member because ShowDeviceStore rebuilds the card's text each frame. It stays
        // until a recovery succeeds or the store is no longer damaged.
        deviceStoreFailure_ = failurePrefix + ProgressNotice::Reason(error.fault()) + ".";
    }
}

void KorvelAccountPanel::OpenAccountSite() const
{
    if (auto* service = KorvelAccountService::Instance())
        Platform::Browser::OpenURL(service->Config().accountSiteUrl);
}

// ---- every frame ----

void KorvelAccountPanel::Update()
{
    if (!root_)
        return;
    if (Engine::Screen::safeArea() != lastSafe_)
        ApplySafeArea();
    auto* service = KorvelAccountService::Instance();
    if (!service)
        return;
    // Runs before the contents are refreshed and also without a modal, since the trigger has to
    // hide during the intro and in play either way.
    ShowVisibility(service);

    const auto& profile = service->Profile();
    // The name needs a token, a profile and a name that is not empty; a profile alone, without a
    // token, shows the general caption. A player named Lan reads "👤 Lan".
    accountTriggerText_->SetText(service->HasToken() && profile && !profile->displayName.empty()
                                     ? Text::triggerPrefix + profile->displayName
                                     : Text::trigger);
    // A link that went through ends the linking mode, which brings the signed-in view back without
    // a click.
    if (profile && profile->korvelLinked)
        linkingAccount_ = false;
    if (modalContainer_)
        ShowModal(service);
}

// Exactly one of the two views is active afterwards. A player who is signed in but linking an
// account gets the sign-in form, because linkingAccount_ overrules the token and profile.
void KorvelAccountPanel::ShowModal(const KorvelAccountService* service)
{
    const auto& profile = service->Profile();
    const bool signedInView = service->HasToken() && profile && !linkingAccount_;
    SetActiveIfChanged(loggedInView_.get(), signedInView);
    SetActiveIfChanged(loggedOutView_.get(), !signedInView);
    if (signedInView)
        ShowLoggedIn(service);
    else
        ShowLoggedOut(service);
    ShowDeviceStore(service);
}

// Picks the text first and lets it decide the rest: with no text the card is hidden, with a notice
// alone it is low, and with a damaged store it is high and has buttons.
void KorvelAccountPanel::ShowDeviceStore(const KorvelAccountService* service)
{
    const bool damaged = ProgressStore::StorageCorrupted();
    // A failure message is about the damage, so it goes once the store is readable again.
    if (!damaged)
        deviceStoreFailure_.clear();
    const std::optional<std::string> notice = ProgressNotice::Current();
    // The most specific text wins: why the last recovery failed, then the current notice, then the
    // general line about damage.
    const std::string text = !deviceStoreFailure_.empty() ? deviceStoreFailure_
                             : notice                     ? *notice
                             : damaged                    ? Text::damagedOnDevice
                                                          : std::string();
    SetActiveIfChanged(deviceStoreCard_.get(), !text.empty());
    // The two cards stacked in the middle: the device card as high as what it shows.
    const float deviceHeight = text.empty() ? 0.0f : damaged ? deviceCardHeight : deviceNoticeHeight;
    // What the second card adds to the height, gap included. Damaged: 16 + 200 = 216, so the whole
    // is 876 high and the main card moves up 108. Notice only: 116, 776 and 58. Without a card it
    // is 0 and the main card is back in the middle.
    const float below = deviceHeight > 0 ? cardGap + deviceHeight : 0.0f;
    cards_->SetSizeDelta({cardSize.x, cardSize.y + below});
    modalCard_->SetAnchoredPosition({0, below * 0.5f});
    // Only after the layout above, which has to shrink back when the card goes away.
    if (text.empty())
        return;
    auto* card = static_cast<Engine::RectTransform*>(deviceStoreCard_->transform());
    card->SetSizeDelta({cardSize.x, deviceHeight});
    // Its height cancels out, so the middle is at -(660 + 16) / 2 = -338 for both sizes. At 200
    // high the lower edge is at -438, half of 876; at 100 high it is at -388, half of 776.
    card->SetAnchoredPosition({0, -(cardSize.y + cardGap) * 0.5f});
    // The label is written only on a change, as this runs each frame.
    if (deviceStoreText_->text() != text)
        deviceStoreText_->SetText(text);
    // Moves up to make room for the buttons, or takes the middle and a higher box when there are
    // none.
    deviceStoreText_->rectTransform()->SetAnchoredPosition({0, damaged ? 62.0f : 0.0f});
    deviceStoreText_->rectTransform()->SetSizeDelta({rowWidth, damaged ? 56.0f : 84.0f});
    // Restoring is offered only when there is a good copy to go back to; starting over is offered
    // for any damaged store.
    SetActiveIfChanged(restoreLastGoodBtn_->gameObject(), damaged && ProgressStore::CanRestoreLastGood());
    SetActiveIfChanged(startOverBtn_->gameObject(), damaged);
    restoreLastGoodBtn_->SetInteractable(!service->Busy());
    startOverBtn_->SetInteractable(!service->Busy());
}

void KorvelAccountPanel::ShowVisibility(KorvelAccountService* service)
{
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // No active scene counts as not being the intro, so only a game in play hides the trigger
    // then.
    const bool hidden = (active && active->name() == introSceneName) || service->InGameFlow();
    SetActiveIfChanged(accountTriggerBtn_->gameObject(), !hidden);
    // Hiding closes an open modal for good: when the trigger returns, the player has to open it
    // again.
    if (hidden && ModalOpen())
        modalContainer_->SetActive(false);
}

void KorvelAccountPanel::ShowLoggedOut(const KorvelAccountService* service)
{
    loginBtn_->SetInteractable(!service->Busy());
    LabelOf(loginBtn_.get())->SetText(linkingAccount_ ? Text::confirmLink : Text::login);
    // Google sign-in is off while linking, as that step asks for the Korvel account of a player
    // who already has a profile.
    googleBtn_->SetInteractable(!service->Busy() && !linkingAccount_);
    // The quarantine notice takes the place of the service's status for as long as it lasts, so a
    // status line can't hide that syncing is paused.
    offlineNoticeText_->SetText(ProgressStore::Quarantined() ? Text::quarantinedNotice : service->Status());
}

// Two separate states of the store show here: quarantine changes the badge, its colour and the
// detail line, while corruption changes the sync button into a recovery button.
void KorvelAccountPanel::ShowLoggedIn(const KorvelAccountService* service)
{
    const auto& profile = service->Profile();
    const bool quarantined = ProgressStore::Quarantined();
    profileName_->SetText(profile ? profile->displayName : Text::defaultName);
    profileStatusBadge_->SetText(quarantined ? Text::quarantinedBadge : Text::healthyBadge);
    profileStatusBadge_->SetColor(quarantined ? warning : healthy);
    syncDetailText_->SetText(quarantined ? Text::quarantinedDetail : service->Status());
    LabelOf(syncBtn_.get())->SetText(ProgressStore::StorageCorrupted() ? Text::recover : Text::sync);
    syncBtn_->SetInteractable(!service->Busy());
    // Offered only to a profile with Google linked and Korvel not yet, so it disappears as soon as
    // the link is made.
    SetActiveIfChanged(linkBtn_->gameObject(), profile && profile->googleLinked && !profile->korvelLinked);
    linkBtn_->SetInteractable(!service->Busy());
    logoutBtn_->SetInteractable(!service->Busy());
}

}  // namespace Korvel::WordConnect
