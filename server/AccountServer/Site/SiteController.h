#pragma once

#include "AccountServer/Accounts/SignInService.h"
#include "AccountServer/Auth/SessionManager.h"
#include "AccountServer/Http/HttpRouter.h"
#include "AccountServer/Site/CsrfGuard.h"
#include "AccountServer/Site/SiteAddress.h"
#include "AccountServer/Site/SitePages.h"
#include "AccountServer/Store/AccountStore.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvel::AccountServer {

// The account web site: home, registration, and the account page (sign in with a session
// cookie, change the display name, sign out every device, delete the account). Every form
// carries a CSRF token.
class SiteController {
public:
    SiteController(const SiteAddress& site, SignInService& signIn, SessionManager& sessions, AccountStore& store);

    void AddRoutes(HttpRouter& router);
    // A page for an error reply that has none (unknown page, request too large, …).
    void FillError(const HttpRequest& request, HttpResponse& response) const;

private:
    using Request = HttpRequest;
    using Response = HttpResponse;
    using Page = void (SiteController::*)(const Request&, Response&);

    void Home(const Request& request, Response& response);
    void ShowRegister(const Request& request, Response& response);
    void SubmitRegister(const Request& request, Response& response);
    void ShowAccount(const Request& request, Response& response);
    void SubmitSignIn(const Request& request, Response& response);
    void SubmitName(const Request& request, Response& response);
    void SubmitSignOut(const Request& request, Response& response);
    void SubmitDelete(const Request& request, Response& response);
    void StyleSheet(const Request& request, Response& response);

    // Runs a form submission once its CSRF token checks out.
    void Submit(const Request& request, Response& response, const std::function<void()>& action);
    // Runs an action on the signed-in account; without one, shows the sign-in form.
    void WithAccount(const Request& request, Response& response, const std::function<void(const Account&)>& action);
    std::string CsrfToken(const Request& request, Response& response) const;
    std::optional<Account> SignedInAccount(const Request& request);
    void ShowAccountPage(const Request& request, Response& response, const Account& account, int status,
        const std::string& error);
    void ShowSignIn(const Request& request, Response& response, int status, const std::string& error);
    void StartSession(Response& response, const std::string& token) const;
    void EndSession(Response& response) const;
    void Redirect(Response& response, std::string_view page) const;
    static void WriteHtml(Response& response, int status, const std::string& html);

    const SiteAddress& site_;
    SignInService& signIn_;
    SessionManager& sessions_;
    AccountStore& store_;
    CsrfGuard csrf_;
    SitePages pages_;
};

}  // namespace Korvel::AccountServer
