#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "server/Support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::AccountServer::Testing {

// A fresh database of the case's backend (instantiate with INSTANTIATE_FOR_EVERY_BACKEND), for
// the parts of the server that keep their state in the store. PostgreSQL cases are skipped when
// the test command started no cluster; a derived SetUp checks IsSkipped().
class DatabaseFixture : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::Postgres && !TestDatabase::PostgresUrl())
            GTEST_SKIP() << TestDatabase::SkipReason();
        database = std::make_unique<TestDatabase>(GetParam());
    }

    // A store open on the database, opened at the first call.
    AccountStore& Store()
    {
        if (!store_)
            store_ = database->Open();
        return *store_;
    }

    std::unique_ptr<TestDatabase> database;

private:
    std::unique_ptr<AccountStore> store_;
};

}  // namespace Korvel::AccountServer::Testing
