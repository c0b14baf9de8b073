/*
 * Checks how failed sign-ins and code exchanges are counted and when they turn into 429 replies.
 * The fixture restarts the server with small limits and trust in the local proxy, then registers
 * one owner account that the tests try to enter. Each test plays several clients by giving them
 * different forwarded addresses, uses up one counter while staying below the others, and then
 * shows who is held back and who still gets in. Time moves only through the fixture's manual
 * clock, so windows end without waiting.
 */
#include "server/Support/ServerFixture.h"

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

constexpr const char* Owner = "chu-tai-khoan@example.com";
constexpr const char* RightPassword = "correct horse";

json LoginBody(const std::string& identifier, const std::string& password)
{
    return {{"identifier", identifier}, {"password", password}};
}

// The server believes X-Forwarded-For from 127.0.0.1, so each client stands for the address it
// names. Small limits keep the rows short.
class ApiLimitTest : public ServerFixture {
protected:
    // Failures allowed for one address on one identifier; the fourth attempt gets 429.
    static constexpr int PerPair = 3;
    // Failures allowed for one address over all identifiers. It is larger than PerPair, so
    // repeated guesses at a single identifier reach the pair limit first.
    static constexpr int PerAddress = 8;
    // Failures on one identifier, added up over all addresses, after which addresses that have
    // failed on it are slowed.
    static constexpr int IdentifierSlowdown = 5;
    static constexpr int CodeExchanges = 3;

    // The base SetUp may skip the test, but a skip returns only from that function, so it has to
    // be checked before the server is used. The restart comes before the registration so that the
    // owner is created on the server with the small limits.
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (IsSkipped())
            return;
        Restart(Options(), &devProvider_);
        Client().Register(Owner, RightPassword);
    }

    static ServerOptions Options()
    {
        ServerOptions options;
        options.trustedProxies = {NetworkRange::Parse("127.0.0.1", "test")};
        options.attempts.perPair = PerPair;
        options.attempts.perAddress = PerAddress;
        options.attempts.identifierSlowdown = IdentifierSlowdown;
        options.attempts.codeExchanges = CodeExchanges;
        return options;
    }

    ApiClient From(const std::string& address) const
    {
        ApiClient client = Client();
        client.ForwardFor(address);
        return client;
    }

    // Lets a temporary from From() be passed directly. Inside the body the named parameter is an
    // lvalue, so the call picks the overload below and doesn't recurse.
    static ApiResponse Login(ApiClient&& client, const std::string& password, const std::string& identifier = Owner)
    {
        return Login(client, password, identifier);
    }
    static ApiResponse Login(ApiClient& client, const std::string& password, const std::string& identifier = Owner)
    {
        return client.Post("/auth/korvel", LoginBody(identifier, password));
    }
};

TEST_P(ApiLimitTest, WrongPasswordsLockOnlyThatAddressOutOfThatIdentifier)
{
    ApiClient guesser = From("203.0.113.7");
    for (int i = 0; i < PerPair; ++i)
        ASSERT_EQ(Login(guesser, "guess " + std::to_string(i)).status, 401);
    // Three wrong guesses have used up the pair, so the fourth attempt is refused although its
    // password is right. If the password were enough to pass, a guesser would still learn when a
    // guess was correct.
    const ApiResponse locked = Login(guesser, RightPassword);
    EXPECT_EQ(locked.status, 429) << "even the right password waits once the pair is used up";
    EXPECT_EQ(locked.Error(), "Thử quá nhiều lần. Vui lòng đợi một lát rồi thử lại.");
    EXPECT_GT(std::stoi(locked.Header("Retry-After")), 0);
    EXPECT_EQ(Login(guesser, "x", "someone-else").status, 401) << "other identifiers from there are not held back";

    ApiClient owner = From("198.51.100.20");
    // The identifier has three failures so far, below the slowdown at five, so only the pair
    // counter is at work here.
    EXPECT_EQ(Login(owner, RightPassword).status, 200) << "the real user on another address signs in";

    // 16 minutes, or 960 seconds, which must be longer than the pair's window.
    clock_.Advance(16 * 60);
    EXPECT_EQ(Login(guesser, RightPassword).status, 200) << "the window has ended";
}

// Each round makes two wrong attempts and then a right one. If the success didn't clear the count,
// the first typo of round two would be the third failure and the second typo would get 429 instead
// of 401.
TEST_P(ApiLimitTest, TheRightPasswordForgetsThePairsFailures)
{
    ApiClient typo = From("198.51.100.21");
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < PerPair - 1; ++i)
            ASSERT_EQ(Login(typo, "typo").status, 401);
        ASSERT_EQ(Login(typo, RightPassword).status, 200) << "round " << round;
    }
}

TEST_P(ApiLimitTest, GuessingFromManyAddressesIsSlowedWhileACleanAddressStillSignsIn)
{
    for (int i = 0; i < IdentifierSlowdown; ++i) {
        ApiClient bot = From("192.0.2." + std::to_string(10 + i));
        ASSERT_EQ(Login(bot, "bot guess").status, 401) << i;
    }
    // An address that has failed on the identifier now gets one attempt a minute, shared.
    ApiClient bot = From("192.0.2.10");
    EXPECT_EQ(Login(bot, "second guess").status, 401) << "the minute's one attempt";
    const ApiResponse slowed = Login(From("192.0.2.11"), "third guess");
    EXPECT_EQ(slowed.status, 429);
    EXPECT_LE(std::stoi(slowed.Header("Retry-After")), 60);
    EXPECT_EQ(Login(From("198.51.100.30"), RightPassword).status, 200) << "a clean address is not slowed";
    // One second past the minute, so that the shared attempt is available again.
    clock_.Advance(61);
    EXPECT_EQ(Login(From("192.0.2.11"), RightPassword).status, 200) << "the next minute's attempt";
}

TEST_P(ApiLimitTest, OneAddressTryingManyIdentifiersIsStopped)
{
    ApiClient stuffer = From("203.0.113.50");
    // Eight different identifiers with one failure each keep every pair at one, so the refusal
    // that follows comes from the address counter.
    for (int i = 0; i < PerAddress; ++i)
        ASSERT_EQ(Login(stuffer, "leaked", "victim-" + std::to_string(i)).status, 401) << i;
    EXPECT_EQ(Login(stuffer, RightPassword).status, 429);
    // Registration is held back by the same address counter, so changing the endpoint gives no new
    // attempts.
    EXPECT_EQ(stuffer.Post("/auth/register", {{"identifier", "new"}, {"password", "long enough"}, {"displayName", "N"}})
                  .status,
        429);
    EXPECT_EQ(Login(From("203.0.113.51"), RightPassword).status, 200);
}

TEST_P(ApiLimitTest, CodeExchangesAreLimitedPerAddress)
{
    ApiClient client = From("203.0.113.60");
    for (int i = 0; i < CodeExchanges; ++i)
        ASSERT_EQ(client.Post("/auth/google", {{"code", "made-up-" + std::to_string(i)}}).status, 401) << i;
    // The code is a good one, as the next line shows by using it from another address, so this 429
    // comes from the count of exchanges alone.
    EXPECT_EQ(client.Post("/auth/google", {{"code", "dev:player"}}).status, 429);
    EXPECT_EQ(From("203.0.113.61").Post("/auth/google", {{"code", "dev:player"}}).status, 200);
}

TEST_P(ApiLimitTest, CountersLiveInTheStoreAndSurviveARestart)
{
    ApiClient guesser = From("203.0.113.70");
    for (int i = 0; i < PerPair; ++i)
        ASSERT_EQ(Login(guesser, "guess").status, 401);
    // A counter kept in the server's memory would start again from zero here, and the right
    // password below would get 200.
    Restart(Options(), &devProvider_);
    ApiClient again = From("203.0.113.70");
    EXPECT_EQ(Login(again, RightPassword).status, 429);
}

TEST_P(ApiLimitTest, ForwardedForCountsOnlyFromATrustedProxy)
{
    ServerOptions untrusting = Options();
    untrusting.trustedProxies.clear();
    Restart(untrusting, &devProvider_);
    // Every request claims a new address; all of them count for 127.0.0.1 all the same.
    for (int i = 0; i < PerPair; ++i)
        ASSERT_EQ(Login(From("192.0.2." + std::to_string(100 + i)), "guess").status, 401);
    EXPECT_EQ(Login(From("192.0.2.200"), RightPassword).status, 429);
}

INSTANTIATE_FOR_EVERY_BACKEND(ApiLimitTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
