#pragma once

#include "AccountServer/GameServices/DevGameServicesProvider.h"
#include "Support/TestCertificates.h"
#include "server/Support/ManualClock.h"
#include "server/Support/TestDatabase.h"
#include "server/Support/TestServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::AccountServer::Testing {

// A running server over a fresh database of the parameter's backend, with the development
// game-services provider and a clock the test moves. PostgreSQL cases skip without a cluster.
class ServerFixture : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the running server (same database and clock) by one with other options or provider.
    void Restart(ServerOptions options, GameServicesProvider* provider);
    ApiClient Client() const { return server_->Client(); }

    TestSupport::TempFolder directory_;
    TestSupport::TestCertificates certificate_ = TestSupport::TestCertificates::Create(directory_.Path().string());
    ManualClock clock_;
    DevGameServicesProvider devProvider_;
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<AccountStore> store_;
    std::unique_ptr<TestServer> server_;
};

}  // namespace Korvel::AccountServer::Testing
