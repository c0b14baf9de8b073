#pragma once

#include "AccountServer/Accounts/ProgressService.h"
#include "AccountServer/Accounts/SignInService.h"
#include "AccountServer/Accounts/WalletService.h"
#include "AccountServer/Api/ApiController.h"
#include "AccountServer/App/ServerOptions.h"
#include "AccountServer/Auth/AttemptGuard.h"
#include "AccountServer/Auth/PasswordHasher.h"
#include "AccountServer/Auth/SessionManager.h"
#include "AccountServer/Daily/DailyLevels.h"
#include "AccountServer/Daily/DailyService.h"
#include "AccountServer/Http/AccessLog.h"
#include "AccountServer/Http/AsyncSemaphore.h"
#include "AccountServer/Http/HttpRouter.h"
#include "AccountServer/Http/HttpsServer.h"
#include "AccountServer/Http/RequestDispatcher.h"
#include "AccountServer/Http/ServerMetrics.h"
#include "AccountServer/Http/WorkerPool.h"
#include "AccountServer/Operations/OperationsController.h"
#include "AccountServer/Site/SiteAddress.h"
#include "AccountServer/Site/SiteController.h"
#include "AccountServer/Site/WebGameFiles.h"

#include <optional>

namespace Korvel::AccountServer {

// The whole service over one store: the API under the base path, the site under the site
// address, /healthz and /metrics, served over TLS.
class AccountServer {
public:
    // `provider` may be null (game-services sign-in off). Store, provider and clock must outlive
    // the server. The access log goes to `accessLog`. Throws when the assets folder lacks the
    // word list or clue bank of the daily puzzle.
    AccountServer(const ServerOptions& options, AccountStore& store, GameServicesProvider* provider, const Clock& clock,
        AccessLog::Writer accessLog = &AccessLog::WriteToStandardOutput);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Binds the listen address; returns the port.
    int Bind();
    // Serves until Stop; the requests in flight finish first (within the stop deadline).
    void Run();
    // Safe from any thread.
    void Stop();

    // The site's address (with the bound port when none was configured).
    std::string SiteUrl() const;

private:
    void FillError(const HttpRequest& request, HttpResponse& response) const;

    ServerOptions options_;
    PasswordHasher hasher_;
    SessionManager sessions_;
    AttemptGuard attempts_;
    SignInService signIn_;
    ProgressService progress_;
    WalletService wallets_;
    DailyLevels dailyLevels_;
    DailyService daily_;
    SiteAddress site_;
    ApiController api_;
    SiteController siteController_;
    ServerMetrics metrics_;
    WorkerPool workers_;
    AsyncSemaphore hashSlots_;
    OperationsController operations_;
    std::optional<WebGameFiles> webGame_;
    HttpRouter router_;
    AccessLog accessLog_;
    RequestDispatcher dispatcher_;
    HttpsServer https_;
    int port_ = 0;
};

}  // namespace Korvel::AccountServer
