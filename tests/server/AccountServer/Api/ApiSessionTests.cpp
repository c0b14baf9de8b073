/*
 * Follows accounts and sessions through the API: registering, signing in, linking a game-services
 * identity, logging out and expiring. Most tests take a token from one reply, use it in later
 * requests and compare profile ids to see which account it reaches. Linking either gives the
 * current account a password or joins it to the account that already owns the identifier, merging
 * their progress. Further tests check that lookalike identifiers lead to one account, that a
 * refused login gives nothing away by its text or its timing, and that secrets stay out of the
 * logs. Some tests replace the server or the store in the fixture, and the requests after that go
 * to the new one.
 */
#include "server/Support/ProgressRecords.h"
#include "server/Support/ServerFixture.h"

#include "AccountServer/Auth/PasswordHasher.h"
#include "AccountServer/Core/IdentifierKey.h"
#include "Engine/Core/LogCapture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <regex>
#include <sstream>
#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

// Accepts only lower-case hex digits in groups of 8, 4, 4, 4 and 12. The pattern is static because
// building a std::regex is slow.
bool IsGuid(const std::string& text)
{
    static const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    return std::regex_match(text, guid);
}

// The default password is the one that Register uses when it is given none, so a bare LoginBody
// signs in to such an account.
json LoginBody(const std::string& identifier, const std::string& password = "correct horse")
{
    return {{"identifier", identifier}, {"password", password}};
}

class ApiSessionTest : public ServerFixture {};

TEST_P(ApiSessionTest, RegisterRepliesLikeALoginAndLoginFindsTheAccountWhateverTheCase)
{
    ApiClient api = Client();
    // The spaces around the display name must be trimmed, and the capitals in the identifier must
    // not matter to the login below.
    const json registered = api.Register("Lan@Example.com", "correct horse", "  Lan  ");
    ASSERT_TRUE(registered.is_object());
    EXPECT_FALSE(registered.value("token", "").empty());
    const json& profile = registered.at("profile");
    EXPECT_TRUE(IsGuid(profile.at("id"))) << profile.dump();
    EXPECT_EQ(profile.at("displayName"), "Lan");
    EXPECT_EQ(profile.at("korvelLinked"), true);
    EXPECT_EQ(profile.at("googleLinked"), false);
    EXPECT_EQ(registered.at("progress").at("levels").size(), 60u);
    EXPECT_EQ(registered.at("revision"), 0);

    const ApiResponse login = api.Post("/auth/korvel", LoginBody("  lan@EXAMPLE.com "));
    ASSERT_EQ(login.status, 200) << login.text;
    EXPECT_EQ(login.body.at("profile").at("id"), profile.at("id"));
    // A login opens a session of its own, so its token differs from the one given at registration.
    EXPECT_NE(login.body.at("token"), registered.at("token"));
    // The reply carries a token, and no-store tells HTTP caches not to keep it.
    EXPECT_EQ(login.Header("Cache-Control"), "no-store");
}

TEST_P(ApiSessionTest, WrongPasswordAndUnknownIdentifierGetTheSame401)
{
    ApiClient api = Client();
    api.Register("minh");
    const ApiResponse wrong = api.Post("/auth/korvel", LoginBody("minh", "not the password"));
    const ApiResponse unknown = api.Post("/auth/korvel", LoginBody("nobody", "correct horse"));
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(unknown.status, 401);
    EXPECT_EQ(wrong.Error(), "Sai tài khoản hoặc mật khẩu.");
    // With the same status and the same text, the reply doesn't tell whether an identifier exists.
    EXPECT_EQ(unknown.Error(), wrong.Error());
    EXPECT_FALSE(wrong.body.contains("token"));
}

TEST_P(ApiSessionTest, LinkWithAFreeIdentifierGivesTheCurrentAccountCredentials)
{
    ApiClient api = Client();
    const ApiResponse player = api.Post("/auth/google", {{"code", "dev:player-1"}});
    ASSERT_EQ(player.status, 200) << player.text;
    const std::string id = player.body.at("profile").at("id");
    // An account made through a game-services code starts without an identifier or password, which
    // is what makes the link below possible.
    EXPECT_EQ(player.body.at("profile").at("korvelLinked"), false);

    const ApiResponse linked = api.Post("/auth/link", LoginBody("hoa@example.com"), player.body.at("token"));
    ASSERT_EQ(linked.status, 200) << linked.text;
    // The id stays the same: the free identifier is added to the signed-in account and no second
    // account is made.
    EXPECT_EQ(linked.body.at("profile").at("id"), id);
    EXPECT_EQ(linked.body.at("profile").at("korvelLinked"), true);
    EXPECT_EQ(linked.body.at("profile").at("googleLinked"), true);

    const ApiResponse login = api.Post("/auth/korvel", LoginBody("HOA@example.com"));
    ASSERT_EQ(login.status, 200) << login.text;
    EXPECT_EQ(login.body.at("profile").at("id"), id);
    // The account now has a password: linking another identifier to it is refused.
    EXPECT_EQ(api.Post("/auth/link", LoginBody("other@example.com"), login.body.at("token")).status, 409);
}

// Here the identifier already belongs to someone, so the link has to prove the password and then
// moves the player into that account. The owner has scores 1.0 and 0.5, the player 0.5, 1.0 and
// 0.5; the best of each level gives 1.0, 1.0 and 0.5 over three completed levels.
TEST_P(ApiSessionTest, LinkWithAnotherAccountsIdentifierJoinsItAndMergesProgress)
{
    ApiClient api = Client();
    const json owner = api.Register("tuan", "correct horse", "Tuấn");
    const std::string ownerToken = owner.at("token");
    ASSERT_EQ(api.Put("/progress", {{"progress", ProgressRecords::Completed({1.0, 0.5})}}, ownerToken).status, 200);

    const ApiResponse player = api.Post("/auth/google", {{"code", "dev:tuan-phone"}});
    const std::string playerToken = player.body.at("token");
    ASSERT_EQ(api.Put("/progress", {{"progress", ProgressRecords::Completed({0.5, 1.0, 0.5})}}, playerToken).status, 200);

    // A wrong password must leave both accounts as they were; the same token is used again for the
    // real link on the next line.
    EXPECT_EQ(api.Post("/auth/link", LoginBody("tuan", "wrong password"), playerToken).status, 401);
    const ApiResponse linked = api.Post("/auth/link", LoginBody("tuan"), playerToken);
    ASSERT_EQ(linked.status, 200) << linked.text;
    const json& profile = linked.body.at("profile");
    // The account that owns the identifier is the one that remains, with its id and display name.
    EXPECT_EQ(profile.at("id"), owner.at("profile").at("id"));
    EXPECT_EQ(profile.at("displayName"), "Tuấn");
    EXPECT_EQ(profile.at("googleLinked"), true);
    const json& progress = linked.body.at("progress");
    EXPECT_EQ(ProgressRecords::CompletedCount(progress), 3);
    EXPECT_EQ(ProgressRecords::Score(progress, 1), 1.0);
    EXPECT_EQ(ProgressRecords::Score(progress, 2), 1.0);
    EXPECT_EQ(ProgressRecords::Score(progress, 3), 0.5);
    // The owner's own upload made revision 1, and the merge adds to the record, so it becomes 2.
    EXPECT_EQ(linked.body.at("revision"), 2);

    // The other device's session now belongs to the joined account.
    const ApiResponse otherDevice = api.Get("/progress", playerToken);
    ASSERT_EQ(otherDevice.status, 200) << otherDevice.text;
    EXPECT_EQ(otherDevice.body.at("profile").at("id"), profile.at("id"));
    EXPECT_EQ(otherDevice.body.at("progress"), progress);
    // And the game-services identity signs in to the joined account from now on.
    EXPECT_EQ(api.Post("/auth/google", {{"code", "dev:tuan-phone"}}).body.at("profile").at("id"), profile.at("id"));
}

TEST_P(ApiSessionTest, LogoutEndsOnlyThatSession)
{
    ApiClient api = Client();
    const std::string first = api.Register("linh").at("token");
    // A second session on the same account, which must outlive the logout of the first.
    const std::string second = api.Post("/auth/korvel", LoginBody("linh")).body.at("token");

    const ApiResponse logout = api.Post("/auth/logout", json::object(), first);
    EXPECT_EQ(logout.status, 200) << logout.text;
    const ApiResponse after = api.Get("/progress", first);
    EXPECT_EQ(after.status, 401);
    EXPECT_EQ(after.Error(), "Phiên đăng nhập không hợp lệ hoặc đã hết hạn.");
    // Logging out again with the ended token is refused like any other use of it.
    EXPECT_EQ(api.Send("POST", "/api/word-connect/auth/logout", "", first).status, 401);
    EXPECT_EQ(api.Get("/progress", second).status, 200);
}

TEST_P(ApiSessionTest, ATokenReachesOnlyItsOwnAccount)
{
    ApiClient api = Client();
    const json a = api.Register("an");
    const json b = api.Register("binh");
    const std::string tokenA = a.at("token");
    const std::string tokenB = b.at("token");
    // The two records differ in length and in scores, so a reply that mixed up the accounts would
    // show in the counts below.
    ASSERT_EQ(api.Put("/progress", {{"progress", ProgressRecords::Completed({1.0, 1.0})}}, tokenA).status, 200);
    ASSERT_EQ(api.Put("/progress", {{"progress", ProgressRecords::Completed({0.5})}}, tokenB).status, 200);

    const ApiResponse readA = api.Get("/progress", tokenA);
    const ApiResponse readB = api.Get("/progress", tokenB);
    EXPECT_EQ(readA.body.at("profile").at("id"), a.at("profile").at("id"));
    EXPECT_EQ(readB.body.at("profile").at("id"), b.at("profile").at("id"));
    EXPECT_EQ(ProgressRecords::CompletedCount(readA.body.at("progress")), 2);
    EXPECT_EQ(ProgressRecords::CompletedCount(readB.body.at("progress")), 1);
    EXPECT_EQ(ProgressRecords::Score(readB.body.at("progress"), 1), 0.5);

    std::string forged = tokenA;
    // Picks B when the last character is already A, so the forged token differs from the real one
    // in exactly one character whatever it ends with.
    forged.back() = forged.back() == 'A' ? 'B' : 'A';
    EXPECT_EQ(api.Get("/progress", forged).status, 401);
    EXPECT_EQ(api.Get("/progress", "not-a-token").status, 401);
}

// The limit runs from the last use and not from the login. The second read comes 89 + 89 = 178
// days after registration and passes only because the first read renewed the session; 91 days
// without use then end it.
TEST_P(ApiSessionTest, SessionsEndAfterNinetyDaysWithoutUse)
{
    ApiClient api = Client();
    const std::string token = api.Register("khoa").at("token");
    clock_.Advance(89 * ManualClock::Day);
    ASSERT_EQ(api.Get("/progress", token).status, 200);
    clock_.Advance(89 * ManualClock::Day);
    ASSERT_EQ(api.Get("/progress", token).status, 200) << "use keeps a session alive";
    clock_.Advance(91 * ManualClock::Day);
    EXPECT_EQ(api.Get("/progress", token).status, 401);
}

TEST_P(ApiSessionTest, UnknownIdentifierAndWrongPasswordTakeTheSameTime)
{
    ServerOptions options;
    // The loop below fails dozens of logins from one address. With these high limits they keep
    // getting 401; a 429 would skip the password work and spoil the timings.
    options.attempts.perPair = options.attempts.perAddress = options.attempts.identifierSlowdown = 1000;
    Restart(options, &devProvider_);
    ApiClient api = Client();
    api.Register("thoi-gian");
    // Measures the full round trip in seconds on the real steady clock, as the manual clock
    // doesn't move by itself. The status check makes sure that the refusal being timed is the
    // intended one.
    const auto timed = [&](const std::string& identifier) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(api.Post("/auth/korvel", LoginBody(identifier, "not the password")).status, 401);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Letters only: a digit folds to a letter in the key, which costs a second lookup.
    const auto nobody = [](int i) { return std::string("khong-co-ai-") + char('a' + i / 26) + char('a' + i % 26); };
    // One unmeasured request of each kind, so that first-time costs don't land in the samples.
    // nobody(99) ends in "dv", which the loop doesn't reach: its names end in "aa" to "ay".
    timed("thoi-gian");
    timed(nobody(99));
    std::vector<double> wrongPassword;
    std::vector<double> unknownIdentifier;
    // The two kinds alternate, so a change in the machine's load falls on both lists about
    // equally.
    for (int i = 0; i < 25; ++i) {
        wrongPassword.push_back(timed("thoi-gian"));
        unknownIdentifier.push_back(timed(nobody(i)));
    }
    // Takes its list by value because nth_element reorders it. Of 25 samples it returns index 12,
    // with 12 on either side, so a few slow requests don't shift the result.
    const auto median = [](std::vector<double> times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    };
    const double wrong = median(wrongPassword);
    const double unknown = median(unknownIdentifier);
    // The medians may differ by a fifth of the slower one: 0.100 s and 0.085 s pass, 0.100 s and
    // 0.075 s don't. If the server skipped the password hash for an unknown identifier, the gap
    // would be far wider.
    EXPECT_LE(std::abs(wrong - unknown), 0.2 * std::max(wrong, unknown))
        << "median wrong password " << wrong << " s, unknown identifier " << unknown << " s";
}

TEST_P(ApiSessionTest, LookalikeIdentifiersCannotMakeASecondAccount)
{
    ApiClient api = Client();
    const json owner = api.Register("minh@example.com");
    // All six spellings must fold to the key of the registered identifier: by case, by fullwidth
    // form, by lookalike Cyrillic letters and by dropping characters of zero width.
    for (const std::string identifier : {"MINH@example.com", "\uFF4D\uFF49\uFF4E\uFF48@example.com" /* fullwidth */,
             "m\u0456nh@example.com" /* Cyrillic i */, "minh@\u0435xample.com" /* Cyrillic e */,
             "minh@example.com\u200B" /* zero-width space */, "mi\u200Dnh@example.com" /* zero-width joiner */}) {
        SCOPED_TRACE(identifier);
        const ApiResponse second =
            api.Post("/auth/register", {{"identifier", identifier}, {"password", "another password"}, {"displayName", "B"}});
        EXPECT_EQ(second.status, 409) << second.text;
        EXPECT_EQ(second.Error(), "Tài khoản này đã tồn tại.");
        // The folding has to apply to the login as well as to the registration, or the owner could
        // be refused for a spelling that also can't be registered.
        const ApiResponse login = api.Post("/auth/korvel", LoginBody(identifier));
        ASSERT_EQ(login.status, 200) << "a lookalike with the password reaches the one account";
        EXPECT_EQ(login.body.at("profile").at("id"), owner.at("profile").at("id"));
    }
}

TEST_P(ApiSessionTest, DisplayNamesOfOnlyInvisibleCharactersAreRefused)
{
    ApiClient api = Client();
    // Zero-width spaces, then direction controls, then a no-break space with a joiner and a
    // variation selector. Trimming ordinary spaces would leave all three looking filled in, yet
    // they must count as empty.
    for (const std::string name : {"\u200B\u200B", "\u202E\u2066\u2069", "\u00A0\u200D\uFE0F"}) {
        const ApiResponse reply =
            api.Post("/auth/register", {{"identifier", "vo-hinh"}, {"password", "long enough"}, {"displayName", name}});
        EXPECT_EQ(reply.status, 400) << reply.text;
        EXPECT_EQ(reply.Error(), "Trường displayName không được để trống.");
    }
    // One visible part is enough for a name to pass. The 201 also shows that the refused attempts
    // above did not take the identifier.
    EXPECT_EQ(api.Post("/auth/register", {{"identifier", "vo-hinh"}, {"password", "long enough"},
                                             {"displayName", "\u200BAn"}})
                  .status,
        201);
}

// Accounts made by the server before identifiers were folded: their keys were NFC lower case,
// and two of them may be lookalikes. Folding the keys keeps both, each reached by its own
// identifier.
TEST_P(ApiSessionTest, AccountsOfLookalikeIdentifiersFromBeforeFoldingBothStillSignIn)
{
    const PasswordHasher hasher;
    // Writes an account straight into the store, since registering through the API would give it a
    // folded key. The ASSERT leaves only the lambda, so the test itself goes on after a failure
    // here.
    const auto stage = [&](const std::string& id, const std::string& identifier, const std::string& password,
                           std::int64_t createdAt) {
        NewAccount account;
        account.id = id;
        account.displayName = identifier;
        account.identifier = identifier;
        // Gives the key in its old form, in which "Minh" and its fullwidth twin are still
        // different, so both accounts can be created.
        account.identifierKey = IdentifierKey::Legacy(identifier);
        account.passwordHash = hasher.Hash(password);
        account.progress = R"({"levels":[]})";
        account.createdAt = createdAt;
        ASSERT_TRUE(store_->CreateAccount(account));
    };
    const std::string fullwidth = "\uFF4Dinh";
    stage("8f14e45f-ceea-467f-a0e6-000000000001", "Minh", "password of the first", 1);
    stage("8f14e45f-ceea-467f-a0e6-000000000002", fullwidth, "password of the second", 2);
    // The server goes before the store it works on, and the store before the schema is changed
    // underneath it.
    server_.reset();
    store_.reset();
    // Takes the schema back to before migration 3, so that opening the store again has to upgrade
    // accounts that carry old keys.
    database_->UndoMigrationsFrom(3);
    store_ = database_->Open();
    Restart(ServerOptions{}, &devProvider_);

    ApiClient api = Client();
    const ApiResponse first = api.Post("/auth/korvel", LoginBody("minh", "password of the first"));
    ASSERT_EQ(first.status, 200) << first.text;
    EXPECT_EQ(first.body.at("profile").at("id"), "8f14e45f-ceea-467f-a0e6-000000000001");
    const ApiResponse second = api.Post("/auth/korvel", LoginBody(fullwidth, "password of the second"));
    ASSERT_EQ(second.status, 200) << second.text;
    EXPECT_EQ(second.body.at("profile").at("id"), "8f14e45f-ceea-467f-a0e6-000000000002");
    // A third lookalike matches an account that is already there, so keeping the two old ones
    // doesn't open the way for more.
    EXPECT_EQ(api.Post("/auth/register", {{"identifier", "m\u0456nh"}, {"password", "a third one"}, {"displayName", "C"}})
                  .status,
        409);
}

TEST_P(ApiSessionTest, NoPasswordTokenOrCodeReachesTheLogs)
{
    // Has to exist before the first request, or messages logged earlier would go unchecked.
    Engine::LogCapture log;
    ApiClient api = Client();
    const std::string token = api.Register("secretive", "hunter2 hunter2").at("token");
    api.Post("/auth/korvel", LoginBody("secretive", "wrong wrong wrong"));
    api.Post("/auth/google", {{"code", "dev:code-owner"}});
    api.Get("/progress", token);
    // A malformed record, so that whatever is logged about a refused upload is looked at too.
    api.Put("/progress", {{"progress", {{"levels", "broken"}}}}, token);
    // The token is also put in the query string, so the access log must not write the query as it
    // was sent.
    api.Get("/progress?token=" + token, token);
    std::vector<std::string> messages;
    for (const auto& entry : log.Entries())
        messages.push_back(entry.message);
    // The access log: one line per request, written a few times a second.
    std::string access;
    // Waits for six lines, one for each request above, and gives up after 100 waits of 20 ms,
    // about two seconds. Reading the log only once could find it still incomplete.
    for (int wait = 0; wait < 100 && std::count(access.begin(), access.end(), '\n') < 6; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        access = server_->AccessLog();
    }
    // The whole line must match: a UTC time with milliseconds, the address, the method, the path,
    // the status and the duration. Anything added, such as a header or a body, fails the match.
    static const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 (GET|PUT|POST) /api/word-connect/\S+ \d{3} \d+\.\d{3}ms)");
    std::istringstream lines(access);
    int count = 0;
    for (std::string entry; std::getline(lines, entry); ++count) {
        EXPECT_TRUE(std::regex_match(entry, line)) << entry;
        messages.push_back(entry);
    }
    // An exact count, so a missing line fails as well as an extra one; otherwise the search below
    // could pass on an empty log.
    EXPECT_EQ(count, 6) << access;
    // Searches the engine log and the access log together for the registered password, the wrong
    // password, the session token and the sign-in code.
    for (const std::string& message : messages) {
        EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
        EXPECT_EQ(message.find("wrong wrong"), std::string::npos) << message;
        EXPECT_EQ(message.find(token), std::string::npos) << message;
        EXPECT_EQ(message.find("dev:code-owner"), std::string::npos) << message;
    }
}

INSTANTIATE_FOR_EVERY_BACKEND(ApiSessionTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
