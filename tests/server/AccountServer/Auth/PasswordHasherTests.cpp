/*
 * Checks that a password hash accepts its own password and refuses near misses, and that new
 * hashes carry the expected Argon2id parameters. Fresh hashes go from Hash to Verify, while one
 * fixed stored hash is verified both as it stands and in damaged forms. The tests share only
 * constants, so they can run in any order.
 */
#include "AccountServer/Auth/PasswordHasher.h"

#include <gtest/gtest.h>

#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

namespace Korvel::AccountServer::Testing {
namespace {

using namespace std::string_literals;

// A hash that an earlier server stored: what is in a database must keep signing its account in.
const std::string storedHash =
    "$argon2id$v=19$m=65536,t=2,p=1$HTklTqBZCdxcjkfeWYI3/Q$VKoWPxlrRlYYcvQDSkqZMzS3Hj97UTU9J+mpLrPNVMw";
constexpr const char* storedPassword = "mật khẩu của Lan";

class PasswordHasherTest : public ::testing::Test {
protected:
    const PasswordHasher hasher;
};

TEST_F(PasswordHasherTest, AHashVerifiesItsOwnPasswordAndNoOther)
{
    // The s suffix keeps the bytes from a NUL onwards. Without it "\0" would become an empty
    // string, equal to the password of the empty case, and "before\0after" would shrink to
    // "before", one of its own wrong guesses.
    const struct {
        const char* name;
        std::string password;
        std::vector<std::string> others;
    } cases[] = {
        {"plain",
            "correct horse battery staple",
            {"correct horse battery staplf", "Correct horse battery staple", "correct horse battery stapl",
                "correct horse battery staple "}},
        {"Vietnamese", "mật khẩu của Lan", {"mat khau cua Lan", "mật khẩu của lan", "mật khẩu của Lan\n"}},
        // The same letters in another Unicode form are another password: nothing is normalised.
        {"precomposed", "\xe1\xba\xad", {"a\xcc\xa3\xcc\x82"}},
        {"with a NUL byte", "before\0after"s, {"before", "before\0afteR"s}},
        {"empty", "", {" ", "\0"s}},
        {"long", std::string(4096, 'x'), {std::string(4095, 'x'), std::string(4097, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string hash = hasher.Hash(c.password);
        // Must hold first: a Verify that refused everything would pass the loop below.
        EXPECT_TRUE(hasher.Verify(hash, c.password));
        for (const std::string& other : c.others)
            EXPECT_FALSE(hasher.Verify(hash, other)) << other;
    }
}

TEST_F(PasswordHasherTest, HashesAreArgon2idWithTheirParametersAndASaltOfTheirOwn)
{
    const std::string first = hasher.Hash("mật khẩu");
    const std::string second = hasher.Hash("mật khẩu");
    // 64 MiB (m is in KiB), two passes, one lane: what MemoryPerHash budgets for.
    for (const std::string& hash : {first, second})
        EXPECT_EQ(hash.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0), 0u) << hash;
    EXPECT_EQ(PasswordHasher::MemoryPerHash(), 65536u * 1024u);
    // libsodium returns 0 when the hash already has these limits, so a change of parameters shows
    // up here too.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(first.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                  crypto_pwhash_MEMLIMIT_INTERACTIVE),
        0);
    // The same password gives two strings because the salts differ; each string carries its own
    // salt, so the second verifies by itself.
    EXPECT_NE(first, second);
    EXPECT_TRUE(hasher.Verify(second, "mật khẩu"));
}

TEST_F(PasswordHasherTest, AStoredHashStillVerifies)
{
    EXPECT_TRUE(hasher.Verify(storedHash, storedPassword));
    EXPECT_FALSE(hasher.Verify(storedHash, "mật khẩu của Mai"));
}

// No stored hash (no such account, or one without a password) and a damaged one: nothing signs in.
TEST_F(PasswordHasherTest, WithoutAUsableHashEveryPasswordFails)
{
    std::string cut = storedHash;
    cut.pop_back();
    std::string changed = storedHash;
    // Choosing between A and B by what stands there makes sure the character really changes.
    changed[changed.size() - 5] = changed[changed.size() - 5] == 'A' ? 'B' : 'A';
    const struct {
        const char* name;
        std::optional<std::string> hash;
    } cases[] = {
        {"no hash", std::nullopt},
        {"empty", ""},
        {"not a hash", "mật khẩu của Lan"},
        {"cut short", cut},
        {"one character changed", changed},
        {"another algorithm", "$argon2i$" + storedHash.substr(std::string("$argon2id$").size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // storedPassword fits the undamaged hash, so a refusal comes from the damage alone; the
        // empty password must not match a missing or empty hash.
        for (const char* password : {"", storedPassword})
            EXPECT_FALSE(hasher.Verify(c.hash, password)) << password;
    }
}

}  // namespace
}  // namespace Korvel::AccountServer::Testing
