#pragma once

#include "AccountServer/Accounts/ProgressService.h"
#include "AccountServer/Accounts/SignInService.h"
#include "AccountServer/Accounts/WalletService.h"
#include "AccountServer/Auth/SessionManager.h"
#include "AccountServer/Daily/DailyService.h"
#include "AccountServer/Http/HttpRouter.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvel::AccountServer {

// The game's JSON API under the base path.
class ApiController {
public:
    ApiController(SignInService& signIn, SessionManager& sessions, ProgressService& progress, WalletService& wallets,
        DailyService& daily);

    void AddRoutes(HttpRouter& router, const std::string& basePath);

    // Runs `work` and writes the JSON text it returns; refusals become their status with an
    // "error" text, any other failure is logged and answered 500 without details.
    static void Respond(HttpResponse& response, int successStatus,
        const std::function<std::string()>& work);

private:
    std::string Register(const HttpRequest& request);
    std::string Login(const HttpRequest& request);
    std::string Link(const HttpRequest& request);
    std::string GameServices(const HttpRequest& request);
    std::string GetProgress(const HttpRequest& request);
    std::string PutProgress(const HttpRequest& request);
    std::string GetWallet(const HttpRequest& request);
    std::string PutWallet(const HttpRequest& request);
    std::string Logout(const HttpRequest& request);
    std::string SubmitDailyResult(const HttpRequest& request);
    std::string GetDailyLeaderboard(const HttpRequest& request);

    Account Bearer(const HttpRequest& request);
    // The account of the session when the request names one (401 when it is not live); none
    // when it names none.
    std::optional<Account> OptionalBearer(const HttpRequest& request);

    SignInService& signIn_;
    SessionManager& sessions_;
    ProgressService& progress_;
    WalletService& wallets_;
    DailyService& daily_;
};

}  // namespace Korvel::AccountServer
