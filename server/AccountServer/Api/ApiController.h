#pragma once

#include "AccountServer/Accounts/ProgressService.h"
#include "AccountServer/Accounts/SignInService.h"
#include "AccountServer/Accounts/WalletService.h"
#include "AccountServer/Auth/SessionManager.h"
#include "AccountServer/Http/HttpRouter.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Korvel::AccountServer {

// The game's JSON API under the base path.
class ApiController {
public:
    ApiController(SignInService& signIn, SessionManager& sessions, ProgressService& progress, WalletService& wallets);

    void AddRoutes(HttpRouter& router, const std::string& basePath);

    // Runs `work` and writes its reply; refusals become their status with an "error" text, any
    // other failure is logged and answered 500 without details.
    static void Respond(httplib::Response& response, int successStatus,
        const std::function<nlohmann::ordered_json()>& work);

private:
    nlohmann::ordered_json Register(const httplib::Request& request);
    nlohmann::ordered_json Login(const httplib::Request& request);
    nlohmann::ordered_json Link(const httplib::Request& request);
    nlohmann::ordered_json GameServices(const httplib::Request& request);
    nlohmann::ordered_json GetProgress(const httplib::Request& request);
    nlohmann::ordered_json PutProgress(const httplib::Request& request);
    nlohmann::ordered_json GetWallet(const httplib::Request& request);
    nlohmann::ordered_json PutWallet(const httplib::Request& request);
    nlohmann::ordered_json Logout(const httplib::Request& request);

    Account Bearer(const httplib::Request& request);

    SignInService& signIn_;
    SessionManager& sessions_;
    ProgressService& progress_;
    WalletService& wallets_;
};

}  // namespace Korvel::AccountServer
