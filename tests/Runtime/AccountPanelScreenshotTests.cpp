/*
 * Opens the game with its account panel in front, against a running account server, and checks
 * both the panel's texts and the drawn pixels. A test first prepares the server account or the
 * stored progress, then opens the panel, optionally signs in, and saves a picture. Pixel checks
 * come after the picture, because taking it is what draws the frame they read. Clicks go through
 * the UI driver, so the panel's own handlers start the login.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UITestDriver.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "Progress/ProgressStore.h"
#include "Render/OffscreenBackend.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/LevelSelectScene.h"
#include "Support/AccountServerProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace AccountTests;
using Engine::Color;
using Korvel::WordConnect::KorvelAccountPanel;
using ::testing::Contains;
using ::testing::Not;

namespace {

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

// The game screen as the game opens it (level select over "Demo - Portrait", icons drawn) with the
// services of the bootstrap against the real account server, drawn at 720 × 1280 with the account
// panel opened by a click on its trigger. Pictures go to screenshots/ in the build folder.
class AccountPanelScreenshotTest : public AccountTestHost {
protected:
    // Leaves panel set and its card open. The ASSERT macros return from this helper alone, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too; otherwise they could go on
    // with a null panel.
    void OpenPanelOverTheGameScreen()
    {
        StartApp(server.apiBaseUrl());
        // Both scenes are registered before the load, although just the first is loaded by name
        // here: the level select has to be available when the game screen asks for it.
        Engine::SceneManager::Register(Scenes::DemoPortraitScene::name, [](Engine::Scene& scene) {
            Scenes::DemoPortraitScene::BuildWith(scene, {sourceAssets / "Art", 0, sourceAssets, true});
        });
        Engine::SceneManager::Register(Scenes::LevelSelectScene::name, [](Engine::Scene& scene) {
            Scenes::LevelSelectScene::BuildWith(scene, {sourceAssets / "Art"});
        });
        Engine::SceneManager::LoadScene(Scenes::DemoPortraitScene::name);
        host.StepFrames(3);
        const auto* handler = Engine::FindFirstObjectByType<Vyn::MinigameBase::LevelSelect::LevelSelectHandlerBase>();
        ASSERT_NE(handler, nullptr);
        host.StepSeconds(1.5f);  // the level select's appear animations
        ASSERT_TRUE(handler->IsLevelSelectionVisible());
        // The service may start work of its own at start-up; waiting for it keeps its status from
        // changing while the panel is read.
        WaitUntilIdle();

        panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->accountTriggerBtn()->gameObject()->activeInHierarchy());
        Click(panel->accountTriggerBtn()->transform());
        ASSERT_TRUE(panel->modalContainer()->activeSelf());
    }

    // Needs an open panel and an account already registered under these credentials. A refused
    // login fails with the service's status as the message.
    void SignInThroughThePanel()
    {
        panel->identifierInput()->SetText(identifier);
        panel->passwordInput()->SetText(password);
        Click(panel->loginBtn()->transform());
        WaitUntilIdle();  // the login and the sync after it
        host.Step();
        ASSERT_TRUE(service->SignedIn()) << service->Status();
    }

    void Click(Engine::Transform* target)
    {
        // The cast is unchecked, so target must really be a RectTransform. The extra step lets the
        // click take effect before the caller looks at the result.
        driver.Click(*static_cast<Engine::RectTransform*>(target));
        host.Step();
    }

    // The texts of the panel a player can see now.
    std::vector<std::string> VisibleTexts() const
    {
        std::vector<std::string> texts;
        // The tests also check that texts of the other view are absent, so this list must leave
        // out labels of inactive objects.
        for (const auto* label : panel->root()->GetComponentsInChildren<Engine::TextLabel>())
            texts.push_back(label->text());
        return texts;
    }

    // Draws the frame and keeps it as `fileName`.
    void Picture(const std::string& fileName)
    {
        // This local hides the fixture's folder of the same name, so pictures land in the build
        // tree and not beside the server's data. Creating a directory that exists already is no
        // error.
        const auto folder = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        // PixelAt reads the frame drawn here, so a test that changes the panel needs another
        // picture before it checks pixels.
        backend.RenderFrame();
        EXPECT_TRUE(backend.SavePng((folder / fileName).string()));
    }

    Color PixelAt(Engine::Vector2 point) const
    {
        return backend.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // A point inside `rect`, `inset` pixels from its left edge, halfway up.
    static Engine::Vector2 LeftInside(const Engine::Transform* rect, float inset)
    {
        const Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*static_cast<const Engine::RectTransform*>(rect));
        return {area.x + inset, area.y + area.height * 0.5f};
    }
    static float Difference(Color a, Color b)
    {
        // The largest gap in a single channel, with alpha ignored: (0.95, 0.6, 0.29) against
        // (0.93, 0.6, 0.33) gives 0.04, just within the 0.05 allowed for a button face.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    // The card against the dimmed screen beside it, and a button's face in its own colour.
    void ExpectTheCardAndButtonDrawn(const Engine::Button* button, Color face) const
    {
        // The card is reached as the parent of the logged-out view, which also works after
        // sign-in, when another view is showing.
        const Engine::Rect card = Engine::RectTransformUtility::ScreenRect(
            *static_cast<const Engine::RectTransform*>(panel->loggedOutView()->transform()->parent()));
        // Two samples at the same height, 12 pixels to either side of the card's left edge; if the
        // card were missing, both would show the backdrop and hardly differ.
        const Color inside = PixelAt({card.x + 12, card.y + card.height * 0.5f});
        const Color beside = PixelAt({card.x - 12, card.y + card.height * 0.5f});
        EXPECT_GT(Difference(inside, beside), 0.02f) << "the card is not drawn over the backdrop";
        // Sampled near the left edge, because a pixel of the caption would not have the colour of
        // the face.
        const Color drawn = PixelAt(LeftInside(button->transform(), 24));
        EXPECT_LT(Difference(drawn, face), 0.05f) << drawn.r << ", " << drawn.g << ", " << drawn.b;
    }

    static constexpr const char* identifier = "lan@example.com";
    static constexpr const char* password = "mat-khau-dai-1";
    static constexpr Color buttonAccent{0.95f, 0.6f, 0.29f, 1};

    TestSupport::AccountServerProcess server{certificates, folder.Path()};
    Render::OffscreenBackend backend{720, 1280};
    Engine::UITestDriver driver{host};
    KorvelAccountPanel* panel = nullptr;
};

TEST_F(AccountPanelScreenshotTest, SignedOutShowsTheLoginFormOverTheGameScreen)
{
    ASSERT_NO_FATAL_FAILURE(OpenPanelOverTheGameScreen());
    Picture("account-panel-signed-out.png");

    const auto texts = VisibleTexts();
    for (const std::string expected :
         {"👤 Tài khoản", "TÀI KHOẢN & ĐỒNG BỘ", "Lưu tiến trình đám mây an toàn", "🎮 Đăng nhập Google Play",
          "── hoặc đăng nhập bằng tài khoản Korvel ──", "Email hoặc tên tài khoản", "Mật khẩu Korvel", "Đăng nhập Korvel"})
        EXPECT_THAT(texts, Contains(expected));
    EXPECT_THAT(texts, Contains(service->Status()));
    // An empty status could match any empty label, which would make the check above meaningless.
    EXPECT_FALSE(service->Status().empty());
    EXPECT_THAT(texts, Not(Contains("Đăng xuất")));
    ExpectTheCardAndButtonDrawn(panel->loginBtn(), buttonAccent);
}

TEST_F(AccountPanelScreenshotTest, SignedInShowsTheProfileOfTheServerAccount)
{
    // The account has to exist on the server before the panel sends the login.
    server.Register(identifier, password, "Lan");
    ASSERT_NO_FATAL_FAILURE(OpenPanelOverTheGameScreen());
    ASSERT_NO_FATAL_FAILURE(SignInThroughThePanel());
    Picture("account-panel-signed-in.png");

    const auto texts = VisibleTexts();
    for (const std::string expected : {"👤 Lan", "TÀI KHOẢN & ĐỒNG BỘ", "Lan", "● Đã kết nối • Dữ liệu an toàn",
                                       "Đã lưu tiến trình lên Korvel", "🔄 Đồng bộ đám mây ngay", "Đăng xuất"})
        EXPECT_THAT(texts, Contains(expected));
    EXPECT_THAT(texts, Not(Contains("Đăng nhập Korvel")));
    EXPECT_THAT(texts, Not(Contains("🔗 Liên kết tài khoản Korvel")));  // the account has a password
    // The password typed during sign-in must not stay in the field afterwards.
    EXPECT_TRUE(panel->passwordInput()->text().empty());
    ExpectTheCardAndButtonDrawn(panel->syncBtn(), buttonAccent);
}

// A guest whose store is damaged sees, under the card, the ways out that need no account.
TEST_F(AccountPanelScreenshotTest, ADamagedStoreShowsTheWaysOutOnThisDevice)
{
    // The order matters: a guest record must be stored before it can be damaged, and the app must
    // start after the damage to meet it while loading.
    Korvel::WordConnect::ProgressStore::Initialize();
    Korvel::WordConnect::ProgressStore::CompleteLevel(1, 1.0f);
    Korvel::WordConnect::ProgressStore::Reset();
    TamperWith("korvel.progress.guest");
    ASSERT_NO_FATAL_FAILURE(OpenPanelOverTheGameScreen());
    Picture("account-panel-damaged-store.png");

    const auto texts = VisibleTexts();
    for (const std::string expected : {"Dữ liệu cần kiểm tra. Đồng bộ đã tạm dừng.",
                                       "Dữ liệu tiến độ trên máy bị hỏng. Có thể khôi phục mà không cần tài khoản:",
                                       "♻️ Khôi phục bản lưu tốt gần nhất trên máy", "🧹 Bắt đầu lại (giữ nguyên tệp hỏng)"})
        EXPECT_THAT(texts, Contains(expected));
}

}  // namespace
