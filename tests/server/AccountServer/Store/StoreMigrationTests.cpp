/*
 * Checks what opening a store does to a database that already exists: a current one keeps its
 * accounts, an older one is brought up to date, and one with an unknown newer version is refused.
 * The tests close and reopen the same database, altering its schema or version table in between. A
 * last test looks at the file permissions of a new SQLite database.
 */
#include "AccountServer/Store/DatabaseAddress.h"
#include "AccountServer/Store/StoreError.h"
#include "server/Support/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Korvel::AccountServer::Testing {
namespace {

using StoreMigrationTest = DatabaseFixture;

TEST_P(StoreMigrationTest, ReopeningAMigratedDatabaseKeepsItsAccounts)
{
    NewAccount account;
    account.id = "8f14e45f-ceea-467f-a0e6-1b5a0a2f4c11";
    account.displayName = "Giữ";
    account.gameServicesId = "player";
    account.progress = "{}";
    // The store is a temporary, closed at the end of this statement, so the next opening starts
    // afresh.
    ASSERT_TRUE(database->Open()->CreateAccount(account));
    const auto reopened = database->Open();
    const auto found = reopened->FindByGameServicesId("player");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->displayName, "Giữ");
    EXPECT_FALSE(reopened->CreateAccount(account)) << "the id and the game-services id stay unique";
}

// A database of the first schema gains the wallet: its accounts hold the empty one.
TEST_P(StoreMigrationTest, AnEarlierDatabaseGainsEmptyWallets)
{
    NewAccount account;
    account.id = "45c48cce-2e2d-4fbd-9c68-3a0e5a1a2b3c";
    account.displayName = "Cũ";
    account.progress = "{}";
    ASSERT_TRUE(database->Open()->CreateAccount(account));
    database->UndoMigrationsFrom(2);
    EXPECT_EQ(database->Open()->FindWallet(account.id), std::optional<std::string>(R"({"devices":[]})"));
}

TEST_P(StoreMigrationTest, ADatabaseOfANewerServerIsNotTouched)
{
    database->Open();
    // Records a version above those the server knows; opening must then throw instead of going on
    // with an unfamiliar schema.
    database->Execute("INSERT INTO schema_migrations (version) VALUES (99)");
    EXPECT_THROW(database->Open(), StoreError);
}

TEST_P(StoreMigrationTest, ANewSqliteDatabaseIsReadableByItsOwnerOnly)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "a file of SQLite's";
    // Kept open during the check, because SQLite normally removes the -wal file when the last
    // connection closes.
    const auto store = database->Open();
    const std::string path = DatabaseAddress::Parse(database->Address()).location();
    for (const std::string& file : {path, path + "-wal"}) {
        const auto permissions = std::filesystem::status(file).permissions();
        // The comparison is exact: an extra group or other bit fails it, and so does a missing
        // owner bit.
        EXPECT_EQ(permissions & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
}

INSTANTIATE_FOR_EVERY_BACKEND(StoreMigrationTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
