#pragma once

#include "App/AutoPlayer.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/UITestDriver.h"
#include "Platform/Services/ScriptedGameServices.h"
#include "Platform/Services/ScriptedMobileAds.h"
#include "Render/OffscreenBackend.h"
#include "Support/TempFolder.h"
#include "Support/TestCertificates.h"
#include "Support/TlsTestServer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace LayoutTests {

// A window, and the insets a phone's status bar, camera cut-out and gesture bar take from it.
struct ScreenShape {
    int width = 0;
    int height = 0;
    int topInset = 0;
    int bottomInset = 0;

    Engine::Rect SafeArea() const;
    // 12 px at 450 × 800, the same size in layout units on smaller screens.
    float SmallestTextPixels() const;
    std::string Name() const;
};

// The whole game on a screen of the shape, as it opens: the intro, then the game screen with its
// level select, the services with the account panel, scripted ads and game services (the rewarded
// hint ready, privacy options required), and a stand-in account service that answers the daily
// leaderboard with a full board of long names; drawn with the game's fonts and art.
class GameWorld {
public:
    static inline const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

    explicit GameWorld(const ScreenShape& shape);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // With the first `finishedLevels` levels done: opens the intro and steps one second.
    void OpenIntro(int finishedLevels);
    // Steps until the game screen took over from the intro; its player.
    App::AutoPlayer& EnterGame();

    // The account panel over the level select: `check` runs with it open on the signed-out form
    // and again on the signed-in view (shown as the next frame would show a signed-in profile).
    void WithAccountPanel(const std::function<void(const std::string& view)>& check);
    // The settings panel, opened by the button of that name with every entry it can show, while
    // `check` runs; closed after.
    void WithSettingsPanel(const std::string& opener, const std::function<void(const std::string& view)>& check);
    // The desktop stand-ins' test advertisement, then their consent dialog, each above the game
    // while `check` runs.
    void WithAdsOverlays(const std::function<void(const std::string& overlay)>& check);

    // From the level select, today's daily puzzle: `check` runs while it is played and again once
    // its results and leaderboard show; then back to the level select.
    void WithDailyPuzzle(const std::function<void(const std::string& view)>& check);

    void Click(const std::string& name);
    // The first object of that name in the loaded scenes.
    static Engine::GameObject* Find(const std::string& name);
    // Presses on the word's letters in the wheel and drags across them; releases when asked.
    void Spell(const std::u16string& word, bool release = true);

    Engine::TestHost host;
    Render::OffscreenBackend fonts;
    Engine::UITestDriver driver{host};

private:
    static TestSupport::CannedReply AccountServiceReply(const TestSupport::RecordedRequest& request);

    TestSupport::TempFolder data_;
    TestSupport::TempFolder certificateFolder_;
    TestSupport::TestCertificates certificates_ = TestSupport::TestCertificates::Create(certificateFolder_.Path());
    TestSupport::TlsTestServer accountService_{certificates_, &GameWorld::AccountServiceReply};
    std::shared_ptr<Platform::Services::ScriptedGameServices> gameServices_ =
        std::make_shared<Platform::Services::ScriptedGameServices>();
    std::shared_ptr<Platform::Services::ScriptedMobileAds> ads_ = std::make_shared<Platform::Services::ScriptedMobileAds>();
    std::optional<App::AutoPlayer> player_;
};

}  // namespace LayoutTests
