/*
 * Checks the pair that protects the site's forms: a random cookie value for each browser and a
 * token derived from it with a key kept in the database. Guards are built directly on stores,
 * without a server, so a second guard on the same database can play another process and a guard on
 * a new database another service.
 */
#include "AccountServer/Site/CsrfGuard.h"
#include "server/Support/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace Korvel::AccountServer::Testing {
namespace {

using CsrfGuardTest = DatabaseFixture;

TEST_P(CsrfGuardTest, EachBrowserGetsAFreshRandomCookieValue)
{
    const CsrfGuard guard{Store()};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string value = guard.NewCookieValue();
        // 32 lower-case hex digits hold 128 bits.
        EXPECT_EQ(value.size(), 32u) << value;
        for (const char c : value)
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))) << value;
        seen.insert(value);
    }
    // The set drops repeats, so a size of 200 means that no value came twice.
    EXPECT_EQ(seen.size(), 200u);
}

TEST_P(CsrfGuardTest, ATokenPassesOnlyWithTheCookieItWasMadeForAndUnchanged)
{
    const CsrfGuard guard{Store()};
    const std::string cookie = guard.NewCookieValue();
    const std::string other = guard.NewCookieValue();
    const std::string token = guard.TokenFor(cookie);
    std::string changedFirst = token;
    // A '0' becomes '1' and anything else becomes '0', so the character is sure to differ and the
    // length stays the same.
    changedFirst[0] = changedFirst[0] == '0' ? '1' : '0';
    std::string changedLast = token;
    changedLast.back() = changedLast.back() == '0' ? '1' : '0';
    std::string upper = token;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // Just the first row passes. In the row with no cookie and the token of none, the two do
    // belong together, and Verify still has to refuse them: otherwise a request without a cookie
    // could pass.
    const struct {
        const char* name;
        std::string cookie;
        std::string token;
        bool passes;
    } cases[] = {
        {"its own cookie", cookie, token, true},
        {"another browser's cookie", other, token, false},
        {"the other cookie's own token", cookie, guard.TokenFor(other), false},
        {"the cookie with a character more", cookie + "0", token, false},
        {"no cookie", "", token, false},
        {"no cookie and the token of none", "", guard.TokenFor(""), false},
        {"no token", cookie, "", false},
        {"first character changed", cookie, changedFirst, false},
        {"last character changed", cookie, changedLast, false},
        {"cut short", cookie, token.substr(0, token.size() - 1), false},
        {"a character more", cookie, token + "0", false},
        {"in capitals", cookie, upper, false},
        {"the cookie itself as the token", cookie, cookie, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(guard.Verify(c.cookie, c.token), c.passes) << c.name;
}

// The key is the database's: every server process on it, and the same one after a restart, makes
// the same tokens; a service on another database (another key) accepts none of them.
TEST_P(CsrfGuardTest, TokensAreBoundToTheKeyOfTheirDatabase)
{
    const CsrfGuard guard{Store()};
    const std::string cookie = guard.NewCookieValue();
    const std::string token = guard.TokenFor(cookie);

    // Shares nothing with `guard` but the store, so equal tokens can come only from the stored
    // key.
    const CsrfGuard otherProcess{Store()};
    EXPECT_EQ(otherProcess.TokenFor(cookie), token);
    EXPECT_TRUE(otherProcess.Verify(cookie, token));

    const std::unique_ptr<AccountStore> reopened = database->Open();
    EXPECT_TRUE(CsrfGuard{*reopened}.Verify(cookie, token));

    // The same backend with a database of its own, so the key is the one thing that differs.
    const TestDatabase elsewhere{GetParam()};
    const std::unique_ptr<AccountStore> elsewhereStore = elsewhere.Open();
    const CsrfGuard otherService{*elsewhereStore};
    EXPECT_NE(otherService.TokenFor(cookie), token);
    EXPECT_FALSE(otherService.Verify(cookie, token));
}

// A damaged key is no key: the service does not start on it rather than make tokens anyone could.
TEST_P(CsrfGuardTest, ADamagedStoredKeyIsRefused)
{
    // Without this row the UPDATE below would match nothing and there would be no damaged key to
    // read.
    const CsrfGuard first{Store()};  // the first process on the database makes the key
    // Not hex, hex but a single byte, and empty. Each value overwrites the one before, and each
    // guard is built anew because the key is checked in the constructor.
    for (const char* value : {"zz", "00", ""}) {
        database->Execute(std::string("UPDATE server_secrets SET value = '") + value + "' WHERE name = 'site-form-key'");
        EXPECT_THROW(CsrfGuard{Store()}, std::runtime_error) << value;
    }
}

INSTANTIATE_FOR_EVERY_BACKEND(CsrfGuardTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
