#pragma once

#include "Support/ServerProcess.h"
#include "Support/TestCertificates.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace TestSupport {

// `korvel-account-server serve` on 127.0.0.1 (a free port) over a throw-away SQLite database,
// with the development game-services provider, stopped with SIGTERM when destroyed.
class AccountServerProcess {
public:
    // `extraArguments` go after the usual ones (e.g. --web-game DIR).
    AccountServerProcess(const TestCertificates& certificates, const std::string& dataFolder,
                         const std::vector<std::string>& extraArguments = {});
    ~AccountServerProcess();
    AccountServerProcess(const AccountServerProcess&) = delete;
    AccountServerProcess& operator=(const AccountServerProcess&) = delete;

    int port() const { return process_.Port(); }
    std::string apiBaseUrl() const;

    // Direct calls of the API, for arranging accounts (blocking; not the client under test).
    nlohmann::json Call(const std::string& method, const std::string& path, const nlohmann::json& body,
                        const std::string& token = {}) const;
    // A new password account; the reply carries its token and profile.
    nlohmann::json Register(const std::string& identifier, const std::string& password,
                            const std::string& displayName) const;

    // What the server logged so far.
    std::string Log() const { return process_.Log(); }

private:
    TestCertificates certificates_;
    ServerProcess process_;
};

}  // namespace TestSupport
