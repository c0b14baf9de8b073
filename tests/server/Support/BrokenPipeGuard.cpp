#include <gtest/gtest.h>

#include <csignal>

namespace Korvel::AccountServer::Testing {
namespace {

// Writes to a server that has died (the SIGKILL test) must fail, not end the test program.
class BrokenPipeGuard : public ::testing::Environment {
public:
    void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new BrokenPipeGuard);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
