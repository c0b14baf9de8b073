#pragma once

#include "AccountServer/Accounts/ProgressService.h"
#include "AccountServer/Accounts/SignInService.h"
#include "AccountServer/Accounts/WalletService.h"
#include "AccountServer/Api/ApiController.h"
#include "AccountServer/App/ServerOptions.h"
#include "AccountServer/Auth/AttemptGuard.h"
#include "AccountServer/Auth/PasswordHasher.h"
#include "AccountServer/Auth/SessionManager.h"
#include "AccountServer/Http/HttpRouter.h"
#include "AccountServer/Http/HttpsServer.h"
#include "AccountServer/Site/SiteAddress.h"
#include "AccountServer/Site/SiteController.h"
#include "AccountServer/Site/WebGameFiles.h"

#include <optional>

namespace Korvel::AccountServer {

// The whole service over one store: the API under the base path and the site under the site
// address, served over TLS.
class AccountServer {
public:
    // `provider` may be null (game-services sign-in off). Store, provider and clock must outlive
    // the server.
    AccountServer(const ServerOptions& options, AccountStore& store, GameServicesProvider* provider, const Clock& clock);

    // Binds the listen address; returns the port.
    int Bind();
    // Serves until Stop; the requests in flight finish first.
    void Run();
    void Stop();

    // The site's address (with the bound port when none was configured).
    std::string SiteUrl() const;

private:
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    void FillError(const httplib::Request& request, httplib::Response& response);

    ServerOptions options_;
    PasswordHasher hasher_;
    SessionManager sessions_;
    AttemptGuard attempts_;
    SignInService signIn_;
    ProgressService progress_;
    WalletService wallets_;
    SiteAddress site_;
    ApiController api_;
    SiteController siteController_;
    std::optional<WebGameFiles> webGame_;
    HttpRouter router_;
    HttpsServer https_;
    int port_ = 0;
};

}  // namespace Korvel::AccountServer
