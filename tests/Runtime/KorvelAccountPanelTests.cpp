/*
 * Checks the account panel against a real account service talking to a local TLS server that
 * answers with one canned session. Start brings up the app and finds the panel; OpenModal, SignIn
 * and Click then work its buttons and fields, and the tests compare the views, texts and button
 * states with the state of the service and the progress store. The reply is read from the fixture
 * at the time of a request, so a test can change what the server says between two steps. Tests
 * that restart the app look the panel up again, as the earlier pointer belongs to the ended app.
 */
#include "Platform/PlayerPrefs.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Support/Pump.h"
#include "Support/SilentListener.h"
#include "Support/TlsTestServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace AccountTests;
using namespace TestSupport;
using Engine::Color;
using Korvel::WordConnect::KorvelAccountPanel;
using Korvel::WordConnect::ProgressStore;

namespace {

constexpr const char* apiPath = "/api/word-connect";

// The name goes into the JSON as it stands, without escaping, so it must hold no quotes or
// backslashes. The progress list is empty, so the server brings no completed level of its own.
std::string Session(bool korvelLinked, bool googleLinked, const std::string& displayName = "Lan")
{
    return std::string(R"({"token":"tok-1","profile":{"id":"6f1c2a52-9d7e-4b1e-8a53-0c9b1f2e3d4a","displayName":")") +
           displayName + R"(","korvelLinked":)" + (korvelLinked ? "true" : "false") + R"(,"googleLinked":)" +
           (googleLinked ? "true" : "false") + R"(},"progress":{"levels":[]}})";
}

// The panel of a started app, against a canned account server that accepts every login with
// `session` and every call of /progress with it too.
class AccountPanelTest : public AccountTestHost {
protected:
    void Start(const std::string& reply = Session(true, false))
    {
        session = reply;
        StartApp(server.baseUrl() + apiPath);
        host.Step();
        panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
        ASSERT_NE(panel, nullptr);
    }

    // The modal is built when it first opens.
    void OpenModal()
    {
        // The trigger is a toggle: clicking it while the modal is open would close it, so an open
        // modal is left alone. The container is null until the first opening, hence the test for
        // it first.
        if (!panel->modalContainer() || !panel->modalContainer()->activeSelf())
            Click(panel->accountTriggerBtn());
    }

    // Leaves the modal open.
    void SignIn()
    {
        OpenModal();
        panel->identifierInput()->SetText("lan@example.com");
        panel->passwordInput()->SetText("mat-khau-dai-1");
        Click(panel->loginBtn());
        WaitUntilIdle();
        // The panel mirrors the service once a frame, so one more frame is needed after the flow
        // ends before its texts can be checked.
        host.Step();
        ASSERT_TRUE(service->SignedIn()) << service->Status();
    }

    void Click(Engine::Button* button)
    {
        // Raises the click event itself instead of sending a pointer through the UI, so whether a
        // button is interactable has to be checked separately.
        button->onClick().Raise();
        host.Step();
    }

    static std::string LabelText(const Engine::Button* button) { return KorvelAccountPanel::LabelOf(button)->text(); }

    std::string session;
    // The handler reads session on each request. Keep session declared before the server: members
    // are destroyed in reverse order, so the string outlives the handler that reads it.
    TlsTestServer server{certificates, [this](const RecordedRequest&) { return CannedReply{200, session}; }};
    KorvelAccountPanel* panel = nullptr;
};

TEST_F(AccountPanelTest, SignedOutShowsTheFormWithTheServiceStatus)
{
    Start();
    EXPECT_EQ(panel->modalContainer(), nullptr);
    Click(panel->accountTriggerBtn());

    EXPECT_TRUE(panel->modalContainer()->activeSelf());
    EXPECT_TRUE(panel->loggedOutView()->activeSelf());
    EXPECT_FALSE(panel->loggedInView()->activeSelf());
    EXPECT_EQ(panel->accountTriggerText()->text(), "👤 Tài khoản");
    EXPECT_EQ(LabelText(panel->loginBtn()), "Đăng nhập Korvel");
    EXPECT_EQ(panel->offlineNoticeText()->text(), service->Status());
    EXPECT_TRUE(panel->googleBtn()->interactable());
}

TEST_F(AccountPanelTest, SignedInShowsTheProfileAndNamesItOnTheTrigger)
{
    Start();
    SignIn();

    EXPECT_TRUE(panel->loggedInView()->activeSelf());
    EXPECT_FALSE(panel->loggedOutView()->activeSelf());
    EXPECT_EQ(panel->accountTriggerText()->text(), "👤 Lan");
    EXPECT_EQ(panel->profileName()->text(), "Lan");
    EXPECT_EQ(panel->profileStatusBadge()->text(), "● Đã kết nối • Dữ liệu an toàn");
    EXPECT_EQ(panel->syncDetailText()->text(), "Đã lưu tiến trình lên Korvel");
    EXPECT_EQ(LabelText(panel->syncBtn()), "🔄 Đồng bộ đám mây ngay");
    EXPECT_FALSE(panel->linkBtn()->gameObject()->activeSelf());  // already has a password
    // The password is wiped after a login while the identifier stays for the next one.
    EXPECT_TRUE(panel->passwordInput()->text().empty());
    EXPECT_EQ(panel->identifierInput()->text(), "lan@example.com");
}

TEST_F(AccountPanelTest, EmptyDisplayNameKeepsTheGenericTrigger)
{
    Start(Session(true, false, ""));
    SignIn();
    EXPECT_EQ(panel->accountTriggerText()->text(), "👤 Tài khoản");
}

TEST_F(AccountPanelTest, PendingSessionShowsTheFormWithTheRestoreStatus)
{
    Start();
    SignIn();
    // Takes the connection but gives no reply, so the restore of the token saved by the first
    // sign-in is still running when the panel is checked. A token alone is not a signed-in
    // account, so the form shows.
    SilentListener neverAnswers;
    RestartApp("https://127.0.0.1:" + std::to_string(neverAnswers.port()) + apiPath);
    host.Step();
    panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
    OpenModal();

    EXPECT_TRUE(service->HasToken());
    EXPECT_TRUE(panel->loggedOutView()->activeSelf());
    EXPECT_EQ(panel->offlineNoticeText()->text(), "Đang khôi phục tài khoản…");
    EXPECT_FALSE(panel->loginBtn()->interactable());  // a flow runs
}

TEST_F(AccountPanelTest, LinkingUsesTheFormUntilThePasswordAccountIsJoined)
{
    // This account has Google but no Korvel password, which is what makes the link button appear.
    // The canned reply decides that, even though SignIn types a password.
    Start(Session(false, true, "Người chơi 7"));
    SignIn();
    ASSERT_TRUE(panel->linkBtn()->gameObject()->activeSelf());

    Click(panel->linkBtn());
    EXPECT_TRUE(panel->linkingAccount());
    EXPECT_TRUE(panel->loggedOutView()->activeSelf());
    EXPECT_EQ(LabelText(panel->loginBtn()), "Xác nhận liên kết Korvel");
    EXPECT_FALSE(panel->googleBtn()->interactable());
    // SignIn had typed an address here; entering linking mode empties it, so the old login is not
    // offered for the link.
    EXPECT_TRUE(panel->identifierInput()->text().empty());

    // Set before the second SignIn, so the link call is answered with both accounts joined. The
    // modal is already open in linking mode, so the same login button now sends the link request.
    session = Session(true, true, "Lan");
    SignIn();
    const auto requests = server.Requests();
    EXPECT_EQ(requests[requests.size() - 3].path, std::string(apiPath) + "/auth/link");  // then the sync of progress and coins
    EXPECT_FALSE(panel->linkingAccount());
    EXPECT_TRUE(panel->loggedInView()->activeSelf());
    EXPECT_FALSE(panel->linkBtn()->gameObject()->activeSelf());
}

TEST_F(AccountPanelTest, ClosingTheModalClearsThePasswordAndEndsLinking)
{
    Start(Session(false, true));
    SignIn();
    Click(panel->linkBtn());
    panel->identifierInput()->SetText("lan@example.com");
    panel->passwordInput()->SetText("nua-chung");

    // The modal is open, so this click on the trigger closes it. The half-typed password must go,
    // but the identifier is kept.
    Click(panel->accountTriggerBtn());

    EXPECT_FALSE(panel->modalContainer()->activeSelf());
    EXPECT_TRUE(panel->passwordInput()->text().empty());
    EXPECT_EQ(panel->identifierInput()->text(), "lan@example.com");
    EXPECT_FALSE(panel->linkingAccount());
}

TEST_F(AccountPanelTest, CorruptedStoreShowsItsTextsAndTheSyncButtonRecovers)
{
    Start();
    // Gives the store something to save, so the restart has a stored value to damage.
    ProgressStore::CompleteLevel(1, 1.0f);
    RestartApp(server.baseUrl() + apiPath, [this] { TamperWith("korvel.progress.guest"); });
    panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
    ASSERT_TRUE(ProgressStore::Quarantined());
    host.Step();
    // Called directly because Click would step a frame, and that frame could hide a modal built
    // with stale texts.
    panel->ToggleModal(true);  // built now, it shows the state at once, before a frame mirrors it
    EXPECT_EQ(panel->offlineNoticeText()->text(), "Dữ liệu cần kiểm tra. Đồng bộ đã tạm dừng.");
    SignIn();

    EXPECT_EQ(panel->profileStatusBadge()->text(), "⚠️ Dữ liệu cần kiểm tra");
    EXPECT_EQ(panel->profileStatusBadge()->color(), Color(1.0f, 0.70f, 0.35f, 1));
    EXPECT_EQ(panel->syncDetailText()->text(), "Đồng bộ tạm dừng. Dữ liệu cần được kiểm tra và khôi phục.");
    EXPECT_EQ(LabelText(panel->syncBtn()), "🛠️ Khôi phục từ đám mây");

    // Checks the start of the recovery: the status changes and the button locks. The test ends
    // without waiting for the flow to finish.
    Click(panel->syncBtn());
    EXPECT_EQ(service->Status(), "Đang khôi phục dữ liệu từ đám mây…");
    EXPECT_FALSE(panel->syncBtn()->interactable());
}

// A guest with a damaged store has two ways out without an account: this device's last-good copy,
// and a new start that keeps the damaged files.
TEST_F(AccountPanelTest, ADamagedStoreOffersTheLastGoodCopyAndANewStart)
{
    Start();
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::CompleteLevel(2, 1.0f);
    // Taken before the damage, to be compared whole with what the last-good copy brings back.
    const auto played = ProgressStore::Snapshot();
    RestartApp(server.baseUrl() + apiPath, [this] { TamperWith("korvel.progress.guest"); });
    panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
    Click(panel->accountTriggerBtn());
    EXPECT_TRUE(panel->deviceStoreCard()->activeSelf());
    EXPECT_EQ(panel->deviceStoreText()->text(),
              "Dữ liệu tiến độ trên máy bị hỏng. Có thể khôi phục mà không cần tài khoản:");
    EXPECT_TRUE(panel->restoreLastGoodBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->startOverBtn()->gameObject()->activeSelf());

    Click(panel->restoreLastGoodBtn());
    EXPECT_FALSE(ProgressStore::Quarantined());
    EXPECT_EQ(ProgressStore::Snapshot(), played);
    EXPECT_FALSE(panel->deviceStoreCard()->activeSelf());

    // Now the last-good copy is removed along with the damage, so the restore button has nothing
    // to offer and a new start is the way left.
    RestartApp(server.baseUrl() + apiPath, [this] {
        TamperWith("korvel.progress.guest");
        std::filesystem::remove_all(std::filesystem::path(dataFolder) / Platform::PlayerPrefs::lastGoodFolderName);
    });
    panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
    Click(panel->accountTriggerBtn());
    EXPECT_FALSE(panel->restoreLastGoodBtn()->gameObject()->activeSelf());
    Click(panel->startOverBtn());
    EXPECT_FALSE(ProgressStore::Quarantined());
    // Level 1 was completed and restored above, so finding it open again shows that the progress
    // really began anew.
    EXPECT_EQ(ProgressStore::Snapshot().levels[0].completed, false);
    // Counted after both recoveries, so one folder entry in total: the new start set the damaged
    // store aside, and the restore before it left none.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
        setAside += entry.path().filename().string().starts_with("damaged-store-") ? 1 : 0;
    EXPECT_EQ(setAside, 1);
}

}  // namespace
