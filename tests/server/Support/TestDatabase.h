#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Korvel::AccountServer::Testing {

enum class Backend { Sqlite, Postgres };

std::string BackendName(Backend backend);
// Names parameterised cases by backend: .../Sqlite, .../Postgres.
std::string BackendCaseName(const ::testing::TestParamInfo<Backend>& info);

#define INSTANTIATE_FOR_EVERY_BACKEND(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                         \
        ::testing::Values(::Korvel::AccountServer::Testing::Backend::Sqlite,                                          \
            ::Korvel::AccountServer::Testing::Backend::Postgres),                                                     \
        ::Korvel::AccountServer::Testing::BackendCaseName)

// A fresh, empty database of one backend for one test: a SQLite file in a temporary directory,
// or a new database in the throw-away PostgreSQL cluster whose address the test command puts in
// WORDCONNECT_TEST_POSTGRES_URL (dropped again afterwards).
class TestDatabase {
public:
    static constexpr const char* PostgresVariable = "WORDCONNECT_TEST_POSTGRES_URL";

    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The --db value.
    const std::string& Address() const { return address_; }
    std::unique_ptr<AccountStore> Open() const;
    // Runs SQL on the database directly (to stage what a test needs, such as a newer schema).
    void Execute(const std::string& sql) const;
    // Takes the schema back to what it was before migration `version` (and the later ones), as
    // an older server left it; opening the store migrates it again.
    void UndoMigrationsFrom(int version) const;

    // The cluster's address, or none when the test command did not start one.
    static std::optional<std::string> PostgresUrl();
    // Why a PostgreSQL test is skipped.
    static const char* SkipReason();

private:
    Backend backend_;
    TestSupport::TempFolder directory_;
    std::string databaseName_;
    std::string address_;
};

}  // namespace Korvel::AccountServer::Testing
