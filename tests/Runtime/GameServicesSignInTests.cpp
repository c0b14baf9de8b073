/*
 * Drives the account service through Google Play sign-ins that fail, time out or never start, with
 * a scripted SDK giving the answers. The parameterised test starts the app unconfigured, then sets
 * one row's answers and makes a manual attempt; a listening socket stands in for the account
 * server and proves that nothing connected to it. The timeout tests configure the SDK before the
 * start instead, so the silent attempt runs by itself. The last test checks that the bootstrap
 * gives way to an account service already in the scene.
 */
#include "Engine/Core/GameObject.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelBootstrap.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Support/SilentListener.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace AccountTests;
using Korvel::WordConnect::KorvelAccountService;
using Korvel::WordConnect::KorvelBootstrap;
using Platform::Services::GameServicesSettings;
using Platform::Services::SignInStatus;

namespace {

// One scripted attempt and its expected end. Empty settings mean the game services are not
// configured; an empty signIn would leave the SDK silent, which the timeout test below uses.
struct SdkAnswer {
    const char* name;
    std::optional<GameServicesSettings> settings;
    std::optional<SignInStatus> signIn;
    std::optional<std::string> code;
    const char* status;
    int authentications;  // sign-ins asked of the SDK
};

// Found by GoogleTest through the argument's namespace, so a failure prints the row's name instead
// of its raw bytes.
void PrintTo(const SdkAnswer& answer, std::ostream* out) { *out << answer.name; }

const GameServicesSettings configured{"app-id", "web-client", ""};

// Game-services attempts that end before any code exchange; nothing reaches the network.
class GameServicesSignInTest : public AccountTestHost, public ::testing::WithParamInterface<SdkAnswer> {
protected:
    TestSupport::SilentListener witness;
    std::string Api() const { return "https://127.0.0.1:" + std::to_string(witness.port()) + "/api/word-connect"; }
};

TEST_P(GameServicesSignInTest, ManualAttemptEndsWithTheStatusLineAndNoSession)
{
    const SdkAnswer& answer = GetParam();
    // The app starts while the settings are still empty, so no silent attempt runs and the
    // authentications counted below belong to the manual one.
    StartApp(Api());
    gameServices->settings = answer.settings;
    gameServices->signInAnswer = answer.signIn;
    gameServices->codeAnswer = answer.code;

    service->GoogleSignIn(true);
    host.StepFrames(3);

    EXPECT_EQ(service->Status(), answer.status);
    EXPECT_FALSE(service->Busy());
    EXPECT_FALSE(service->HasToken());
    EXPECT_EQ(gameServices->authentications, answer.authentications);
    EXPECT_EQ(witness.Connections(), 0);
}

// The first two rows carry a successful answer and a code, so the settings alone can stop them,
// before the SDK is asked. The names must be unique and made of letters, digits or underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Answers, GameServicesSignInTest,
    ::testing::Values(
        SdkAnswer{"NotConfigured", std::nullopt, SignInStatus::Success, "c",
                  "Google Play: chờ cấu hình Play Console. Có thể dùng Korvel hoặc chơi ngoại tuyến.", 0},
        SdkAnswer{"BlankWebClient", GameServicesSettings{"app-id", " ", ""}, SignInStatus::Success, "c",
                  "Google Play: chờ cấu hình Play Console. Có thể dùng Korvel hoặc chơi ngoại tuyến.", 0},
        SdkAnswer{"InternalError", configured, SignInStatus::InternalError, "c",
                  "Google Play chưa đăng nhập. Bạn vẫn có thể chơi ngoại tuyến.", 1},
        SdkAnswer{"Cancelled", configured, SignInStatus::Canceled, "c",
                  "Google Play chưa đăng nhập. Bạn vẫn có thể chơi ngoại tuyến.", 1},
        SdkAnswer{"EmptyCode", configured, SignInStatus::Success, "", "Google Play chưa cấp quyền đồng bộ.", 1}),
    [](const auto& info) { return std::string(info.param.name); });

class GameServicesTimeoutTest : public AccountTestHost {};

TEST_F(GameServicesTimeoutTest, SdkThatNeverAnswersTimesOutAndItsLateAnswerIsIgnored)
{
    gameServices->settings = configured;
    gameServices->signInAnswer.reset();
    StartApp("https://127.0.0.1:1/api");  // the silent attempt of a guest without a session
    EXPECT_FALSE(gameServices->lastManual);
    EXPECT_EQ(service->Status(), "Đang kết nối Google Play…");

    // Still busy after 24.5 seconds and given up after 25.5, so the limit lies between the two.
    host.StepSeconds(24.5f, 0.5f);
    EXPECT_TRUE(service->Busy());
    host.StepSeconds(1.0f, 0.5f);
    EXPECT_EQ(service->Status(), "Google Play hết thời gian chờ; tiếp tục chơi ngoại tuyến.");
    EXPECT_FALSE(service->Busy());

    // A success that comes after the timeout must not revive the attempt: no code is requested and
    // the status stays.
    gameServices->AnswerPendingSignIn(SignInStatus::Success);
    host.StepFrames(3);
    EXPECT_EQ(gameServices->codeRequests, 0);
    EXPECT_EQ(service->Status(), "Google Play hết thời gian chờ; tiếp tục chơi ngoại tuyến.");
    EXPECT_FALSE(service->Busy());
}

TEST_F(GameServicesTimeoutTest, ExistingAccountServiceSuppressesTheBootstrap)
{
    Engine::GameObject::Create("Scene Services")->AddComponent<KorvelAccountService>();
    KorvelBootstrap::Initialize();

    const auto services = Engine::FindObjectsByType<KorvelAccountService>(true);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->gameObject()->name(), "Scene Services");
}

}  // namespace
