/*
 * Runs sign-in by game-services code through the server's HTTP API in three set-ups: the fixture's
 * default provider, an OAuth provider pointed at a local fake, and no provider at all. The last
 * two restart the server with the provider they need before making a client. Together they fix
 * which status a player gets: 200 for a good code, 401 for a refused one, 502 when the provider
 * cannot be reached and 503 when sign-in is off.
 */
#include "AccountServer/GameServices/OAuthGameServicesProvider.h"
#include "server/Support/FakeGameServices.h"
#include "server/Support/ServerFixture.h"

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

class GameServicesTest : public ServerFixture {};

TEST_P(GameServicesTest, DevelopmentCodesSignInTheSamePlayerEveryTime)
{
    ApiClient api = Client();
    const ApiResponse first = api.Post("/auth/google", {{"code", "dev:ha-noi"}});
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_EQ(first.body.at("profile").at("googleLinked"), true);
    EXPECT_EQ(first.body.at("profile").at("korvelLinked"), false);
    EXPECT_EQ(first.body.at("progress").at("levels").size(), 60u);
    // The same code leads back to the same profile but hands out a new token, so the two sign-ins
    // do not share one.
    const ApiResponse again = api.Post("/auth/google", {{"code", "dev:ha-noi"}});
    EXPECT_EQ(again.body.at("profile").at("id"), first.body.at("profile").at("id"));
    EXPECT_NE(again.body.at("token"), first.body.at("token"));
    EXPECT_NE(api.Post("/auth/google", {{"code", "dev:sai-gon"}}).body.at("profile").at("id"),
        first.body.at("profile").at("id"));
}

TEST_P(GameServicesTest, CodesAreExchangedAtTheProvidersTokenAndPlayerEndpoints)
{
    FakeGameServices provider(certificate_);
    GameServicesSettings settings;
    settings.tokenEndpoint = provider.TokenEndpoint();
    settings.playerEndpoint = provider.PlayerEndpoint();
    settings.clientId = FakeGameServices::ClientId;
    settings.clientSecret = FakeGameServices::ClientSecret;
    // The fake is built on the fixture's certificate, so the OAuth client is given the matching CA
    // file.
    settings.caFile = certificate_.caFile;
    OAuthGameServicesProvider oauth(settings);
    Restart(ServerOptions{}, &oauth);
    ApiClient api = Client();

    const ApiResponse signedIn = api.Post("/auth/google", {{"code", FakeGameServices::GoodCode}});
    ASSERT_EQ(signedIn.status, 200) << signedIn.text;
    EXPECT_EQ(signedIn.body.at("profile").at("displayName"), FakeGameServices::PlayerName);
    EXPECT_EQ(signedIn.body.at("profile").at("googleLinked"), true);
    // A second exchange finds the account made by the first instead of creating another.
    EXPECT_EQ(api.Post("/auth/google", {{"code", FakeGameServices::GoodCode}}).body.at("profile").at("id"),
        signedIn.body.at("profile").at("id"));

    const ApiResponse refused = api.Post("/auth/google", {{"code", "4/used-or-expired"}});
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.Error(), "Mã Google Play không hợp lệ hoặc đã hết hạn.");
    // Development codes mean nothing to a real provider.
    EXPECT_EQ(api.Post("/auth/google", {{"code", "dev:anyone"}}).status, 401);

    // Stopping comes last: from here an exchange ends in 502, even with the code that worked
    // above, so the 401 checks have to run before it.
    provider.Stop();
    const ApiResponse unreachable = api.Post("/auth/google", {{"code", FakeGameServices::GoodCode}});
    EXPECT_EQ(unreachable.status, 502);
    EXPECT_EQ(unreachable.Error(), "Không kết nối được Google Play. Vui lòng thử lại sau.");
}

TEST_P(GameServicesTest, WithoutAProviderGameServicesSignInIsOff)
{
    // A null provider turns the feature off: the reply is 503, not the 401 of a bad code.
    Restart(ServerOptions{}, nullptr);
    const ApiResponse reply = Client().Post("/auth/google", {{"code", "dev:anyone"}});
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.Error(), "Máy chủ chưa bật đăng nhập Google Play.");
}

INSTANTIATE_FOR_EVERY_BACKEND(GameServicesTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
