/*
 * Sets up the database, store and server for a case, in that order, and lets a test swap the
 * server alone.
 */
#include "server/Support/ServerFixture.h"

namespace Korvel::AccountServer::Testing {

void ServerFixture::SetUp()
{
    if (GetParam() == Backend::Postgres && !TestDatabase::PostgresUrl())
        GTEST_SKIP() << TestDatabase::SkipReason();
    database_ = std::make_unique<TestDatabase>(GetParam());
    store_ = database_->Open();
    Restart(ServerOptions{}, &devProvider_);
}

void ServerFixture::TearDown()
{
    // Users go before what they use: the server refers to the store, which is open on the
    // database.
    server_.reset();
    store_.reset();
    database_.reset();
}

void ServerFixture::Restart(ServerOptions options, GameServicesProvider* provider)
{
    // Destroyed first, since plain assignment would build the new server while the old one still
    // ran.
    server_.reset();
    server_ = std::make_unique<TestServer>(std::move(options), certificate_, *store_, provider, clock_);
}

}  // namespace Korvel::AccountServer::Testing
