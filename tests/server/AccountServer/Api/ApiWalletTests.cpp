#include "server/Support/ServerFixture.h"

#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

const std::string phone = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string tablet = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

json Device(const std::string& device, int earned, int spent) { return {{"device", device}, {"earned", earned}, {"spent", spent}}; }
json Streak(int day, int length) { return {{"day", day}, {"length", length}}; }
json Wallet(json devices) { return {{"devices", std::move(devices)}}; }
json Upload(json devices) { return {{"wallet", Wallet(std::move(devices))}}; }
// A wallet as the server keeps it once merged: the daily streak rides with the coins.
json Kept(json devices, json streak = Streak(0, 0)) { return {{"devices", std::move(devices)}, {"streak", std::move(streak)}}; }

class ApiWalletTest : public ServerFixture {};

// Devices upload what they count; a stale copy takes nothing back, and a GET reads the merge.
TEST_P(ApiWalletTest, PutMergesEachDevicesCountersAndGetReadsThem)
{
    ApiClient api = Client();
    const json session = api.Register("vi-xu");
    const std::string token = session.at("token");
    const ApiResponse empty = api.Get("/wallet", token);
    ASSERT_EQ(empty.status, 200) << empty.text;
    EXPECT_EQ(empty.body, json({{"profile", session.at("profile")}, {"wallet", Wallet(json::array())}}));

    ASSERT_EQ(api.Put("/wallet", Upload({Device(phone, 40, 35)}), token).status, 200);
    // The tablet has an older copy of the phone's counters, spelled another way.
    const ApiResponse merged =
        api.Put("/wallet", Upload({Device(tablet, 12, 0), Device("{" + phone + "}", 20, 0)}), token);
    ASSERT_EQ(merged.status, 200) << merged.text;
    const json expected = Kept({Device(phone, 40, 35), Device(tablet, 12, 0)});
    EXPECT_EQ(merged.body.at("wallet"), expected);
    EXPECT_EQ(api.Get("/wallet", token).body.at("wallet"), expected);
    // The progress record is another thing: untouched.
    EXPECT_EQ(api.Get("/progress", token).body.at("revision"), 0);
}

// Each session counts up its own device; an upload merged into a stale copy would lose counts.
TEST_P(ApiWalletTest, ConcurrentUploadsFromTwoDevicesLoseNothing)
{
    constexpr int UploadsPerDevice = 20;
    ApiClient setup = Client();
    const std::string tokenA = setup.Register("hai-may").at("token");
    const std::string tokenB =
        setup.Post("/auth/korvel", {{"identifier", "hai-may"}, {"password", "correct horse"}}).body.at("token");
    const auto upload = [&](const std::string& token, const std::string& device) {
        ApiClient api = Client();
        for (int i = 1; i <= UploadsPerDevice; ++i)
            EXPECT_EQ(api.Put("/wallet", Upload({Device(device, 10 * i, i)}), token).status, 200);
    };
    std::thread a(upload, tokenA, phone);
    std::thread b(upload, tokenB, tablet);
    a.join();
    b.join();
    EXPECT_EQ(setup.Get("/wallet", tokenA).body.at("wallet"),
              Kept({Device(phone, 10 * UploadsPerDevice, UploadsPerDevice), Device(tablet, 10 * UploadsPerDevice, UploadsPerDevice)}));
}

// Linking joins a game-services account into the password account: the coins of both stay.
TEST_P(ApiWalletTest, LinkingIntoAnotherAccountJoinsTheWallets)
{
    ApiClient api = Client();
    const std::string ownerToken = api.Register("chu-vi").at("token");
    ASSERT_EQ(api.Put("/wallet", Upload({Device(tablet, 50, 20)}), ownerToken).status, 200);
    const std::string playerToken = api.Post("/auth/google", {{"code", "dev:chu-vi-phone"}}).body.at("token");
    ASSERT_EQ(api.Put("/wallet", Upload({Device(phone, 30, 0)}), playerToken).status, 200);

    ASSERT_EQ(api.Post("/auth/link", {{"identifier", "chu-vi"}, {"password", "correct horse"}}, playerToken).status, 200);
    const json joined = Kept({Device(phone, 30, 0), Device(tablet, 50, 20)});
    EXPECT_EQ(api.Get("/wallet", ownerToken).body.at("wallet"), joined);
    EXPECT_EQ(api.Get("/wallet", playerToken).body.at("wallet"), joined);  // that session moved along
}

// The daily streak goes up in the wallet: the copy that reaches the later day is kept, a broken one
// is refused with the wallet's text.
TEST_P(ApiWalletTest, TheDailyStreakInTheWalletKeepsTheRunThatReachesFurthest)
{
    ApiClient api = Client();
    const std::string token = api.Register("chuoi-ngay").at("token");
    const auto upload = [&](json streak) {
        return api.Put("/wallet", {{"wallet", {{"devices", json::array({Device(phone, 1, 0)})}, {"streak", std::move(streak)}}}}, token);
    };
    ASSERT_EQ(upload(Streak(20811, 2)).status, 200);
    const ApiResponse stale = upload(Streak(20810, 5));
    ASSERT_EQ(stale.status, 200) << stale.text;
    EXPECT_EQ(stale.body.at("wallet"), Kept({Device(phone, 1, 0)}, Streak(20811, 2)));
    const ApiResponse broken = upload(Streak(3, 9));
    EXPECT_EQ(broken.status, 422) << broken.text;
    EXPECT_NE(broken.body.at("error").get<std::string>().find("Invalid streak"), std::string::npos) << broken.text;
    EXPECT_EQ(api.Get("/wallet", token).body.at("wallet"), Kept({Device(phone, 1, 0)}, Streak(20811, 2)));
}

INSTANTIATE_FOR_EVERY_BACKEND(ApiWalletTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
