#include "AccountServer/Auth/AttemptGuard.h"
#include "AccountServer/Core/ServiceError.h"
#include "server/Support/DatabaseFixture.h"
#include "server/Support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvel::AccountServer::Testing {
namespace {

constexpr std::int64_t window = 900;
constexpr std::int64_t slow = 60;

AttemptPolicy SmallPolicy()
{
    AttemptPolicy policy;
    policy.perPair = 3;
    policy.perAddress = 6;
    policy.identifierSlowdown = 4;
    policy.slowSeconds = slow;
    policy.codeExchanges = 2;
    policy.windowSeconds = window;
    return policy;
}

// What an attempt got: let through, or refused with 429 and the seconds to wait.
struct Outcome {
    bool admitted = false;
    std::int64_t retryAfter = 0;
};

Outcome Try(const std::function<void()>& attempt)
{
    try {
        attempt();
        return {true, 0};
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.Status(), 429);
        return {false, error.RetryAfterSeconds()};
    }
}

class AttemptGuardTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        if (!IsSkipped())
            guard = std::make_unique<AttemptGuard>(SmallPolicy(), Store(), clock);
    }

    Outcome Password(const std::string& identifier, const std::string& address)
    {
        return Try([&] { guard->AdmitPassword(identifier, address); });
    }
    // A wrong password, let through or not.
    Outcome Wrong(const std::string& identifier, const std::string& address)
    {
        const Outcome outcome = Password(identifier, address);
        if (outcome.admitted)
            guard->PasswordFailed(identifier, address);
        return outcome;
    }
    void FailTimes(int times, const std::string& identifier, const std::string& address)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(Wrong(identifier, address).admitted) << identifier << " from " << address << ", try " << i + 1;
    }

    ManualClock clock;
    std::unique_ptr<AttemptGuard> guard;
};

// Three wrong passwords lock lan out of address A, and nothing else: other addresses, other
// identifiers from A.
TEST_P(AttemptGuardTest, WrongPasswordsLockOnlyTheirPair)
{
    FailTimes(3, "lan", "A");
    const struct {
        const char* identifier;
        const char* address;
        bool admitted;
    } cases[] = {
        {"lan", "A", false},
        {"lan", "B", true},
        {"mai", "A", true},
        {"mai", "B", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Password(c.identifier, c.address).admitted, c.admitted) << c.identifier << " from " << c.address;
}

// The window is fixed from its first failure: a lock lasts until it ends, says how long that is,
// and an ended window counts nothing of before (the failure late in it included).
TEST_P(AttemptGuardTest, ALockLastsUntilItsWindowEndsAndThenCountsAfresh)
{
    FailTimes(2, "lan", "A");
    clock.Advance(800);
    FailTimes(1, "lan", "A");
    const struct {
        std::int64_t at;  // seconds since the first failure
        bool admitted;
        std::int64_t retryAfter;
    } cases[] = {
        {800, false, 100},
        {899, false, 1},
        {900, true, 0},
    };
    std::int64_t now = 800;
    for (const auto& c : cases) {
        clock.Advance(c.at - now);
        now = c.at;
        const Outcome outcome = Password("lan", "A");
        EXPECT_EQ(outcome.admitted, c.admitted) << "at " << c.at;
        EXPECT_EQ(outcome.retryAfter, c.retryAfter) << "at " << c.at;
    }
    FailTimes(2, "lan", "A");
    EXPECT_TRUE(Password("lan", "A").admitted);
}

TEST_P(AttemptGuardTest, TheRightPasswordForgetsThePairsFailures)
{
    FailTimes(2, "lan", "A");
    guard->PasswordAccepted("lan", "A");
    FailTimes(2, "lan", "A");
    EXPECT_TRUE(Password("lan", "A").admitted);
    guard->PasswordFailed("lan", "A");
    EXPECT_FALSE(Password("lan", "A").admitted);
}

// One address has one budget for wrong passwords, whatever the identifiers, and registrations.
TEST_P(AttemptGuardTest, AnAddressHasOneBudgetForWrongPasswordsAndRegistrations)
{
    for (int i = 0; i < 4; ++i)
        FailTimes(1, "player" + std::to_string(i), "A");
    EXPECT_TRUE(Try([&] { guard->AdmitRegistration("A"); }).admitted);
    EXPECT_TRUE(Try([&] { guard->AdmitRegistration("A"); }).admitted);
    const Outcome registration = Try([&] { guard->AdmitRegistration("A"); });
    EXPECT_FALSE(registration.admitted);
    EXPECT_EQ(registration.retryAfter, window);
    EXPECT_FALSE(Password("someone-new", "A").admitted);
    EXPECT_TRUE(Password("someone-new", "B").admitted);
    EXPECT_TRUE(Try([&] { guard->AdmitRegistration("B"); }).admitted);
}

// Guessing lan's password from many addresses: once lan has failed four times in all, an address
// that has failed on lan gets one attempt a minute, shared by all such addresses; an address that
// never failed on lan (the player herself) signs in at once, as often as she likes.
TEST_P(AttemptGuardTest, AnIdentifierGuessedFromManyAddressesSlowsOnlyTheAddressesThatFailedOnIt)
{
    for (const char* address : {"A1", "A2", "A3", "A4"})
        FailTimes(1, "lan", address);
    EXPECT_TRUE(Password("lan", "A1").admitted);
    const Outcome again = Password("lan", "A1");
    EXPECT_FALSE(again.admitted);
    EXPECT_EQ(again.retryAfter, slow);
    EXPECT_FALSE(Password("lan", "A2").admitted);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Password("lan", "home").admitted);
    EXPECT_TRUE(Password("mai", "A1").admitted);
    clock.Advance(slow);
    EXPECT_TRUE(Password("lan", "A2").admitted);
    EXPECT_FALSE(Password("lan", "A1").admitted);
}

TEST_P(AttemptGuardTest, CodeExchangesHaveTheirOwnLimitPerAddress)
{
    const auto exchange = [&](const std::string& address) { return Try([&] { guard->AdmitCodeExchange(address); }); };
    EXPECT_TRUE(exchange("A").admitted);
    EXPECT_TRUE(exchange("A").admitted);
    EXPECT_FALSE(exchange("A").admitted);
    EXPECT_TRUE(exchange("B").admitted);
    EXPECT_TRUE(Password("lan", "A").admitted);
    EXPECT_TRUE(Try([&] { guard->AdmitRegistration("A"); }).admitted);
    clock.Advance(window);
    EXPECT_TRUE(exchange("A").admitted);
}

// The counters are the database's: another server process on it counts with this one.
TEST_P(AttemptGuardTest, EveryProcessOnTheDatabaseCountsTogether)
{
    AttemptGuard otherProcess{SmallPolicy(), Store(), clock};
    FailTimes(2, "lan", "A");
    ASSERT_NO_THROW(otherProcess.AdmitPassword("lan", "A"));
    otherProcess.PasswordFailed("lan", "A");
    EXPECT_FALSE(Password("lan", "A").admitted);
    EXPECT_FALSE(Try([&] { otherProcess.AdmitPassword("lan", "A"); }).admitted);
}

INSTANTIATE_FOR_EVERY_BACKEND(AttemptGuardTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
