/*
 * Runs the account service against a real server process and checks status texts, local stores and
 * the server's own records together. The fixture registers one account and keeps a token for it,
 * through which tests read or change the cloud as another device would. The service works
 * asynchronously: a call sets its status at once, and the result arrives while the host is pumped.
 * Tests therefore read the status right after a call, then wait until idle before checking the
 * outcome.
 */
#include "Platform/Json.h"
#include "Platform/Services/DesktopGameServices.h"
#include "Platform/Services/GameServices.h"
#include "Progress/ProgressRules.h"
#include "Progress/ProgressStore.h"
#include "Progress/Support/ProgressTestRecords.h"
#include "Progress/WalletStore.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Support/AccountServerProcess.h"
#include "Support/Pump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

using namespace AccountTests;
using TestSupport::PumpUntil;
using Korvel::WordConnect::KorvelAccountService;
using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressRules;
using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::WalletStore;
using ProgressTest::Completed;
using ProgressTest::CompletedCount;

namespace {

constexpr const char* identifier = "lan@example.com";
constexpr const char* password = "mat-khau-dai-1";

// The real client against korvel-account-server on 127.0.0.1 over TLS, with one password account.
class AccountEndToEndTest : public AccountTestHost {
protected:
    // The server member is already running here, since members are initialised before the
    // constructor body. The token from registration is separate from the one the service gets at
    // login, so ending the client's session leaves the helpers below working.
    AccountEndToEndTest()
    {
        const auto registered = server->Register(identifier, password, "Lan");
        accountId = registered["profile"]["id"].get<std::string>();
        accountToken = registered["token"].get<std::string>();
    }

    std::string Api() const { return server->apiBaseUrl(); }

    // The account's cloud record as the server keeps it, read through a session of its own.
    ProgressData CloudProgress() const
    {
        // The reply is turned back into text because FromJson reads the record from a string.
        return Platform::Json::FromJson<ProgressData>(server->Call("GET", "/progress", {}, accountToken)["progress"].dump());
    }

    // Writes past the client, which learns of the change at its next exchange with the server.
    void UploadToCloud(const ProgressData& progress) const
    {
        server->Call("PUT", "/progress", nlohmann::json::parse("{\"progress\":" + Platform::Json::ToJson(progress) + "}"),
                     accountToken);
    }

    void SignInWithPassword()
    {
        service->Login(identifier, password, false);
        WaitUntilIdle();  // the login and the sync that follows it
        ASSERT_TRUE(service->SignedIn()) << service->Status();
    }

    // Held by pointer so that a test can stop the server midway by resetting it.
    std::unique_ptr<TestSupport::AccountServerProcess> server =
        std::make_unique<TestSupport::AccountServerProcess>(certificates, folder.Path());
    std::string accountId;
    std::string accountToken;
};

TEST_F(AccountEndToEndTest, PasswordLoginFromGuestCarriesGuestProgressIntoTheAccount)
{
    // The merge keeps the better score per level: level 1 has 1 in the cloud against 2/3, level 2
    // has 1/3 against the guest's 2/3, and level 3 exists in the cloud alone. That makes three
    // completed levels with 1, 2/3 and 1.
    UploadToCloud(Completed({1.0f, 1.0f / 3, 1.0f}));
    StartApp(Api());
    ProgressStore::CompleteLevel(1, 2.0f / 3);
    ProgressStore::CompleteLevel(2, 2.0f / 3);

    service->Login(identifier, password, false);
    EXPECT_TRUE(service->Busy());
    EXPECT_EQ(service->Status(), "Đang đăng nhập…");
    // Pumping stops as soon as the login is accepted. WaitUntilIdle would run through the sync as
    // well and miss the status in between.
    ASSERT_TRUE(PumpUntil(host, [this] { return service->SignedIn(); }));

    EXPECT_EQ(service->Status(), "Đang đồng bộ…");  // an accepted login goes on to a sync
    EXPECT_EQ(service->Profile()->id, accountId);
    EXPECT_TRUE(service->Profile()->korvelLinked);
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    const ProgressData merged = ProgressStore::Snapshot();
    EXPECT_EQ(CompletedCount(merged), 3);
    EXPECT_FLOAT_EQ(merged.levels[0].score, 1.0f);
    EXPECT_FLOAT_EQ(merged.levels[1].score, 2.0f / 3);
    // The guest record is gone once merged, so the same progress is not left behind for the next
    // guest.
    EXPECT_FALSE(StoredKey("korvel.progress.guest"));
    EXPECT_FALSE(StoredToken().empty());

    WaitUntilIdle();  // the sync of the merged record that follows the login
    EXPECT_EQ(service->Status(), "Đã lưu tiến trình lên Korvel");
    EXPECT_EQ(CloudProgress(), merged);
}

// The guest's coins go into the account on sign-in, up to the cloud with the sync that follows,
// and come back merged with another device's; what is spent later goes up with the next sync.
TEST_F(AccountEndToEndTest, TheWalletSyncsWithTheProgressAndBringsOtherDevicesCoins)
{
    const std::string tablet = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    // One entry for another device, with 50 earned and 5 spent, is worth 45 coins.
    server->Call("PUT", "/wallet", {{"wallet", {{"devices", {{{"device", tablet}, {"earned", 50}, {"spent", 5}}}}}}}, accountToken);
    StartApp(Api());
    WalletStore::StageEarn(30);
    WalletStore::Save();
    // Taken before sign-in, because the account's wallet reports a different device id afterwards.
    const std::string guestDevice = WalletStore::Snapshot().device;

    SignInWithPassword();
    EXPECT_EQ(service->Status(), "Đã lưu tiến trình lên Korvel");
    EXPECT_EQ(WalletStore::Balance(), 30 + 45);
    // Each device's counters as the cloud keeps them: earned, spent.
    const auto cloud = [this] {
        std::map<std::string, std::pair<int64_t, int64_t>> devices;
        const nlohmann::json reply = server->Call("GET", "/wallet", {}, accountToken);
        for (const auto& entry : reply["wallet"]["devices"])
            devices[entry["device"]] = {entry["earned"], entry["spent"]};
        return devices;
    };
    // The counters stay apart per device and are not summed, so the guest's 30 coins keep their
    // own entry.
    EXPECT_EQ(cloud(), (std::map<std::string, std::pair<int64_t, int64_t>>{{tablet, {50, 5}}, {guestDevice, {30, 0}}}));

    // The account's wallet on this device counts under an id of its own, not the guest's.
    ASSERT_TRUE(WalletStore::Buy(Korvel::WordConnect::HintKind::Clue));
    ReachNextPeriodicSync();
    WaitUntilIdle();
    // The clue costs 20 coins, booked as spending under the account wallet's new id, which has
    // earned nothing itself. The other two entries stay as they were, and the balance goes from 75
    // to 55.
    EXPECT_EQ(cloud(), (std::map<std::string, std::pair<int64_t, int64_t>>{
                           {tablet, {50, 5}}, {guestDevice, {30, 0}}, {WalletStore::Snapshot().device, {0, 20}}}));
    EXPECT_EQ(WalletStore::Balance(), 30 + 45 - 20);
}

TEST_F(AccountEndToEndTest, WrongPasswordKeepsTheExistingSession)
{
    StartApp(Api());
    SignInWithPassword();
    // Kept to show that a refused login leaves the stored token untouched, not merely that some
    // token exists.
    const std::string token = StoredToken();

    service->Login(identifier, "sai-mat-khau-9", false);
    WaitUntilIdle();

    EXPECT_EQ(service->Status(), "Chưa hoàn tất: Sai tài khoản hoặc mật khẩu.");
    EXPECT_TRUE(service->SignedIn());
    EXPECT_EQ(StoredToken(), token);
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
}

TEST_F(AccountEndToEndTest, FinishedLevelIsUploadedByTheNextPeriodicSync)
{
    StartApp(Api());
    SignInWithPassword();
    ProgressStore::CompleteLevel(1, 1.0f);
    EXPECT_EQ(CompletedCount(CloudProgress()), 0);  // nothing uploads when the level ends

    ReachNextPeriodicSync();
    // The sync has started but its reply has not been handled yet, so the cloud is read only after
    // the wait.
    EXPECT_EQ(service->Status(), "Đang đồng bộ…");
    WaitUntilIdle();

    EXPECT_EQ(service->Status(), "Đã lưu tiến trình lên Korvel");
    EXPECT_EQ(CompletedCount(CloudProgress()), 1);
}

TEST_F(AccountEndToEndTest, StoredTokenRestoresTheSessionAtStartUp)
{
    StartApp(Api());
    SignInWithPassword();
    // Uploaded after the sign-in's sync, so this device has no completed level yet; the two found
    // after the restart must come from the cloud.
    UploadToCloud(Completed({1.0f, 1.0f}));  // played on another device meanwhile

    RestartApp(Api());
    EXPECT_EQ(service->Status(), "Đang khôi phục tài khoản…");
    // The token is read from storage at once, while the profile has to come from the server and
    // stays empty until then.
    EXPECT_TRUE(service->HasToken());
    EXPECT_FALSE(service->Profile().has_value());
    WaitUntilIdle();

    EXPECT_EQ(service->Status(), "Đã khôi phục tài khoản");
    EXPECT_TRUE(service->SignedIn());
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 2);
    EXPECT_EQ(gameServices->authentications, 0);  // no silent sign-in with a stored session
}

TEST_F(AccountEndToEndTest, UnauthorizedProgressCallEndsTheSession)
{
    StartApp(Api());
    SignInWithPassword();
    ProgressStore::CompleteLevel(1, 1.0f);
    // Logs out with the client's own token; accountToken belongs to another session.
    server->Call("POST", "/auth/logout", {}, StoredToken());  // the session dies on the server

    service->Sync();
    WaitUntilIdle();

    EXPECT_EQ(service->Status(), "Chưa hoàn tất: Phiên đăng nhập không hợp lệ hoặc đã hết hạn.");
    EXPECT_FALSE(service->HasToken());
    EXPECT_FALSE(service->Profile().has_value());
    EXPECT_FALSE(StoredKey(std::string(ProgressStore::TokenKey)));
    // Losing the session does not switch back to the guest: the account's record stays open with
    // the level that was never uploaded.
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 1);
}

TEST_F(AccountEndToEndTest, SignOutWhileTheServerIsDownStillSignsOutLocally)
{
    StartApp(Api());
    SignInWithPassword();
    ProgressStore::CompleteLevel(1, 1.0f);
    // Destroying the process leaves the logout request without a server to answer it.
    server.reset();

    service->Logout();
    WaitUntilIdle();

    EXPECT_EQ(service->Status(), "Đã đăng xuất. Tiến trình tài khoản được giữ riêng.");
    EXPECT_FALSE(service->HasToken());
    EXPECT_FALSE(StoredKey(std::string(ProgressStore::TokenKey)));
    EXPECT_EQ(ProgressStore::ProfileId(), "guest");
    // The guest has no completed levels, and the account's level does not leak into that record;
    // it stays stored under the account's own key.
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 0);
    EXPECT_TRUE(StoredKey("korvel.progress." + accountId));
}

TEST_F(AccountEndToEndTest, LinkingFromAGameServicesAccountJoinsThePasswordAccount)
{
    // Must be set before the app starts, since the silent sign-in begins during start-up and uses
    // the current game services.
    Platform::Services::GameServices::SetCurrent(std::make_shared<Platform::Services::DesktopGameServices>(
        Platform::Services::GameServicesSettings{"dev-app", "dev-web-client", "player-7"}));
    UploadToCloud(Completed({1.0f, 1.0f, 1.0f}));
    StartApp(Api());  // a guest without a session: the silent game-services sign-in starts
    EXPECT_EQ(service->Status(), "Đang kết nối Google Play…");
    WaitUntilIdle();
    ASSERT_TRUE(service->SignedIn()) << service->Status();
    const std::string gameServicesId = service->Profile()->id;
    EXPECT_NE(gameServicesId, accountId);
    EXPECT_TRUE(service->Profile()->googleLinked);
    EXPECT_FALSE(service->Profile()->korvelLinked);
    ProgressStore::CompleteLevel(1, 1.0f / 3);
    ProgressStore::CompleteLevel(2, 1.0f / 3);

    // The last argument asks for a link instead of a plain login, as the status shows.
    service->Login(identifier, password, true);
    EXPECT_EQ(service->Status(), "Đang liên kết Korvel…");
    // SignedIn is already true for the game-services account, so the wait also needs the id to
    // change; without that it would end at once.
    ASSERT_TRUE(PumpUntil(host, [&] { return service->SignedIn() && service->Profile()->id == accountId; }));
    EXPECT_TRUE(service->Profile()->korvelLinked);
    EXPECT_TRUE(service->Profile()->googleLinked);
    EXPECT_EQ(service->Status(), "Đang đồng bộ…");
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    // Levels 1 and 2 were finished here with 1/3, and the password account holds three levels, so
    // the union counts three.
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 3);
    WaitUntilIdle();
    EXPECT_EQ(CloudProgress(), ProgressStore::Snapshot());
}

TEST_F(AccountEndToEndTest, RecoveryAfterATamperedStoreWritesABackupAndInstallsTheCloudRecord)
{
    StartApp(Api());
    SignInWithPassword();
    ProgressStore::CompleteLevel(1, 1.0f);
    service->Sync();
    WaitUntilIdle();
    // The cloud now holds a second level that this device has never seen, which tells a restored
    // cloud record from a repaired local one.
    UploadToCloud(Completed({1.0f, 1.0f / 3}));
    const std::string progressKey = "korvel.progress." + accountId;

    // The damage is passed as a callback, so that it is in place when the restarted app loads its
    // store.
    RestartApp(Api(), [&] { TamperWith(progressKey); });
    WaitUntilIdle();
    ASSERT_TRUE(ProgressStore::Quarantined());
    ASSERT_TRUE(service->SignedIn());
    // Although the session was restored, the quarantined store shows no progress: neither the
    // damaged record nor the cloud's is used until recovery is requested.
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 0);

    service->RecoverFromCloud();
    EXPECT_EQ(service->Status(), "Đang khôi phục dữ liệu từ đám mây…");
    WaitUntilIdle();

    EXPECT_EQ(service->Status(), "Đã khôi phục tiến trình từ đám mây");
    EXPECT_FALSE(ProgressStore::StorageCorrupted());
    EXPECT_EQ(ProgressStore::Snapshot(), CloudProgress());
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 2);
    // Checked before the path is dereferenced on the next line.
    ASSERT_TRUE(ProgressStore::LastRecoveryBackupPath().has_value());
    std::ifstream backup(*ProgressStore::LastRecoveryBackupPath());
    std::stringstream text;
    text << backup.rdbuf();
    // The backup names the account's storage key, which ties it to the damaged record and not to
    // the guest's.
    EXPECT_NE(text.str().find("\"logicalKey\": \"" + progressKey + "\""), std::string::npos) << text.str();
}

}  // namespace
