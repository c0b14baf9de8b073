/*
 * Serves the account site's pages and form posts. AddRoutes wraps the handlers so that an
 * exception becomes a 500 page. Posts pass through Submit, which checks the form token before the
 * action runs, and those that change an existing account also through WithAccount, which resolves
 * the session cookie. A successful post ends in a redirect, while a refused one draws a page with
 * the error. What must last between requests is kept in the store, the session manager and the
 * browser's two cookies.
 */
#include "AccountServer/Site/SiteController.h"

#include "AccountServer/Auth/CredentialRules.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "AccountServer/Site/Cookies.h"
#include "Engine/Core/Log.h"

namespace Korvel::AccountServer {
namespace {

constexpr std::string_view SessionCookie = "korvel_session";
constexpr std::string_view CsrfCookie = "korvel_csrf";
// The hex length of CsrfGuard's 16 random bytes. The two must change together, or CsrfToken would
// replace the cookie on each page and forms already open would stop working.
constexpr std::size_t CsrfCookieLength = 32;
// Everything not listed is blocked, so a page that gains a script, an image or an inline style
// needs a change here too.
constexpr std::string_view ContentSecurityPolicy =
    "default-src 'none'; style-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";
// The site is served over HTTPS only; browsers are told to keep to it for a year.
constexpr std::string_view StrictTransportSecurity = "max-age=31536000";
constexpr std::string_view ConfirmDeletion = "Hãy đánh dấu ô xác nhận trước khi xóa tài khoản.";

// The notice a page shows after a redirect (?done=…).
std::string NoticeFor(const HttpRequest& request)
{
    // The parameter only selects one of these fixed texts and is never shown itself; an unknown
    // value gives no notice.
    const std::string done = request.Param("done");
    if (done == "registered") return "Đăng ký thành công. Chào mừng bạn!";
    if (done == "renamed") return "Đã lưu tên hiển thị.";
    if (done == "signed-out") return "Đã đăng xuất khỏi mọi thiết bị.";
    if (done == "deleted") return "Tài khoản đã được xóa.";
    return {};
}

std::string ErrorTitle(int status)
{
    switch (status) {
    case 404: return "Không tìm thấy trang";
    case 405: return "Không hỗ trợ";
    case 413: return "Dữ liệu quá lớn";
    case 431: return "Yêu cầu quá lớn";
    case 503: return "Máy chủ đang bận";
    }
    // Statuses without a title of their own fall into two groups: 502 reads as a server error, 422
    // as an invalid request.
    return status >= 500 ? "Lỗi máy chủ" : "Yêu cầu không hợp lệ";
}

void SetPageHeaders(HttpResponse& response)
{
    response.SetHeader("Content-Security-Policy", std::string(ContentSecurityPolicy));
    response.SetHeader("X-Content-Type-Options", "nosniff");
    response.SetHeader("Referrer-Policy", "no-referrer");
    // Pages can hold account details and a token tied to one browser's cookie, so no cache may
    // keep them.
    response.SetHeader("Cache-Control", "no-store");
    response.SetHeader("Strict-Transport-Security", std::string(StrictTransportSecurity));
}

void SetRetryAfter(HttpResponse& response, const ServiceError& error)
{
    if (error.RetryAfterSeconds() > 0)
        response.SetHeader("Retry-After", std::to_string(error.RetryAfterSeconds()));
}

}  // namespace

// Building csrf_ loads the form key from the store, so the store must be ready for use before the
// controller is made.
SiteController::SiteController(const SiteAddress& site, SignInService& signIn, SessionManager& sessions,
    AccountStore& store)
    : site_(site), signIn_(signIn), sessions_(sessions), store_(store), csrf_(store), pages_(site)
{
}

void SiteController::AddRoutes(HttpRouter& router)
{
    using Load = HttpRouter::Load;
    // Registers a page under the site's prefix: with the prefix "/site", "/register" is routed as
    // "/site/register". Registration and sign-in pass the PasswordHash load, the other routes the
    // ordinary one.
    const auto add = [&](const char* method, std::string_view page, Page handler, Load load = Load::Ordinary) {
        router.Add(
            method, site_.Path(page),
            [this, handler](const Request& request, Response& response) {
                try {
                    (this->*handler)(request, response);
                } catch (const std::exception& error) {
                    Engine::Log::Error(std::string("site request failed: ") + error.what());
                    // The handler may have set a cookie, Location or Retry-After before it threw,
                    // and none of these belongs on the 500 page. WriteHtml then sets the page
                    // headers afresh.
                    response.headers.Clear();
                    WriteHtml(response, 500, pages_.MessagePage(ErrorTitle(500), ServiceMessages::ForStatus(500)));
                }
            },
            load);
    };
    add("GET", "/", &SiteController::Home);
    add("GET", "/register", &SiteController::ShowRegister);
    add("POST", "/register", &SiteController::SubmitRegister, Load::PasswordHash);
    add("GET", "/account", &SiteController::ShowAccount);
    add("POST", "/account/sign-in", &SiteController::SubmitSignIn, Load::PasswordHash);
    add("POST", "/account/name", &SiteController::SubmitName);
    add("POST", "/account/sign-out", &SiteController::SubmitSignOut);
    add("POST", "/account/delete", &SiteController::SubmitDelete);
    add("GET", "/site.css", &SiteController::StyleSheet);
}

// The status must already be set, since both the title and the message are chosen from it. Headers
// set earlier are kept, unlike in the 500 answer of AddRoutes.
void SiteController::FillError(const HttpRequest&, HttpResponse& response) const
{
    SetPageHeaders(response);
    response.SetContent(pages_.MessagePage(ErrorTitle(response.status), ServiceMessages::ForStatus(response.status)),
        "text/html; charset=utf-8");
}

void SiteController::Home(const Request& request, Response& response)
{
    WriteHtml(response, 200, pages_.HomePage(NoticeFor(request)));
}

void SiteController::ShowRegister(const Request& request, Response& response)
{
    SitePages::FormState form;
    form.csrfToken = CsrfToken(request, response);
    WriteHtml(response, 200, pages_.RegisterPage(form));
}

void SiteController::SubmitRegister(const Request& request, Response& response)
{
    Submit(request, response, [&] {
        const Credentials credentials{request.Param("identifier"), request.Param("password")};
        const std::string displayName = request.Param("displayName");
        try {
            // The cookie is set only after Register has returned, so a refused registration starts
            // no session.
            StartSession(response, signIn_.Register(credentials, displayName, request.clientAddress).token);
            Redirect(response, "/account?done=registered");
        } catch (const ServiceError& error) {
            // The form comes back with what was typed, except the password, which has to be
            // entered again.
            SitePages::FormState form;
            form.csrfToken = CsrfToken(request, response);
            form.identifier = credentials.identifier;
            form.displayName = displayName;
            form.error = error.what();
            SetRetryAfter(response, error);
            WriteHtml(response, error.Status(), pages_.RegisterPage(form));
        }
    });
}

void SiteController::ShowAccount(const Request& request, Response& response)
{
    if (const auto account = SignedInAccount(request)) {
        ShowAccountPage(request, response, *account, 200, "");
        return;
    }
    // The browser sent a token that no longer opens a session, so it is told to drop it. Without a
    // cookie there is nothing to clear.
    if (!Cookies::Read(request, SessionCookie).empty())
        EndSession(response);
    ShowSignIn(request, response, 200, "");
}

void SiteController::SubmitSignIn(const Request& request, Response& response)
{
    Submit(request, response, [&] {
        const Credentials credentials{request.Param("identifier"), request.Param("password")};
        try {
            StartSession(response, signIn_.Login(credentials, request.clientAddress).token);
            Redirect(response, "/account");
        } catch (const ServiceError& error) {
            SetRetryAfter(response, error);
            // The sign-in page carries the refusal's own status and text, and a fresh form token
            // for the next try.
            ShowSignIn(request, response, error.Status(), error.what());
        }
    });
}

void SiteController::SubmitName(const Request& request, Response& response)
{
    WithAccount(request, response, [&](const Account& account) {
        try {
            // The name goes through CredentialRules before the store sees it. A ServiceError from
            // either step draws the account page again, from the account as it was read before the
            // change.
            if (!store_.SetDisplayName(account.id, CredentialRules::DisplayName(request.Param("displayName")))) {
                // Deleted from another session meanwhile: nothing was saved.
                EndSession(response);
                ShowSignIn(request, response, 401, std::string(ServiceMessages::InvalidSession));
                return;
            }
            Redirect(response, "/account?done=renamed");
        } catch (const ServiceError& error) {
            ShowAccountPage(request, response, account, error.Status(), error.what());
        }
    });
}

void SiteController::SubmitSignOut(const Request& request, Response& response)
{
    WithAccount(request, response, [&](const Account& account) {
        // Ends the account's sessions on all devices, not just this one. It comes before the
        // cookie is cleared: if it throws, the 500 answer leaves the cookie in place and the user
        // can try again.
        sessions_.CloseAll(account.id);
        EndSession(response);
        Redirect(response, "/account?done=signed-out");
    });
}

void SiteController::SubmitDelete(const Request& request, Response& response)
{
    WithAccount(request, response, [&](const Account& account) {
        // A missing box counts like any value other than "yes": the page returns with 400 and
        // nothing is deleted.
        if (request.Param("confirm") != "yes") {
            ShowAccountPage(request, response, account, 400, std::string(ConfirmDeletion));
            return;
        }
        store_.DeleteAccount(account.id);
        EndSession(response);
        // Leads to the home page, which shows the notice, because there is no account page left to
        // return to.
        Redirect(response, "/?done=deleted");
    });
}

// Sets its own headers instead of calling SetPageHeaders, because the style sheet may be cached.
// After a change, browsers can go on using the old one for up to an hour.
void SiteController::StyleSheet(const Request&, Response& response)
{
    response.SetHeader("X-Content-Type-Options", "nosniff");
    response.SetHeader("Cache-Control", "max-age=3600");
    response.SetHeader("Strict-Transport-Security", std::string(StrictTransportSecurity));
    response.SetContent(std::string(SitePages::StyleSheet()), "text/css; charset=utf-8");
}

void SiteController::Submit(const Request& request, Response& response, const std::function<void()>& action)
{
    // The form's token must match the cookie sent with it. That cookie ends with the browser
    // session, so a form restored after a restart of the browser can fail here and has to be
    // loaded again.
    if (!csrf_.Verify(Cookies::Read(request, CsrfCookie), request.Param("csrf"))) {
        WriteHtml(response, 403,
            pages_.MessagePage("Biểu mẫu đã hết hạn", "Vui lòng tải lại trang rồi gửi lại biểu mẫu."));
        return;
    }
    action();
}

void SiteController::WithAccount(const Request& request, Response& response,
    const std::function<void(const Account&)>& action)
{
    // The form token is checked first, so a post that fails it never reaches the session lookup.
    // The account passed to the action lives only until the action returns.
    Submit(request, response, [&] {
        const auto account = SignedInAccount(request);
        if (!account) {
            EndSession(response);
            ShowSignIn(request, response, 401, std::string(ServiceMessages::InvalidSession));
            return;
        }
        action(*account);
    });
}

// Call this at most once per response, and before the page is built. When the request has no
// usable cookie, each call makes a new value, and a token from an earlier call would not match the
// cookie the browser ends up with.
std::string SiteController::CsrfToken(const Request& request, Response& response) const
{
    std::string cookie = Cookies::Read(request, CsrfCookie);
    // A cookie of the right length is kept, so forms open in several tabs share one token and stay
    // valid together.
    if (cookie.size() != CsrfCookieLength) {
        cookie = csrf_.NewCookieValue();
        Cookies::Set(response, CsrfCookie, cookie, site_.CookiePath(), 0);
    }
    return csrf_.TokenFor(cookie);
}

std::optional<Account> SiteController::SignedInAccount(const Request& request)
{
    const std::string token = Cookies::Read(request, SessionCookie);
    if (token.empty())
        return std::nullopt;
    try {
        return sessions_.Authenticate(token);
    } catch (const ServiceError&) {
        return std::nullopt;
    }
}

void SiteController::ShowAccountPage(const Request& request, Response& response, const Account& account, int status,
    const std::string& error)
{
    SitePages::FormState form;
    form.csrfToken = CsrfToken(request, response);
    form.error = error;
    form.notice = NoticeFor(request);
    WriteHtml(response, status, pages_.AccountPage(account, form));
}

void SiteController::ShowSignIn(const Request& request, Response& response, int status, const std::string& error)
{
    SitePages::FormState form;
    form.csrfToken = CsrfToken(request, response);
    // After a failed sign-in the identifier is filled in again; the password is not.
    form.identifier = request.Param("identifier");
    form.error = error;
    form.notice = NoticeFor(request);
    WriteHtml(response, status, pages_.SignInPage(form));
}

void SiteController::StartSession(Response& response, const std::string& token) const
{
    // The browser counts the idle lifetime from this response.
    Cookies::Set(response, SessionCookie, token, site_.CookiePath(), SessionManager::IdleLifetimeSeconds);
}

// Uses the same path as StartSession, without which the browser would keep the session cookie.
void SiteController::EndSession(Response& response) const { Cookies::Clear(response, SessionCookie, site_.CookiePath()); }

void SiteController::Redirect(Response& response, std::string_view page) const
{
    // 303 makes the browser fetch the target with GET, so reloading the result does not send the
    // form again. The page may carry a query: "/account?done=renamed" under "/site" becomes
    // "/site/account?done=renamed".
    response.status = 303;
    response.SetHeader("Location", site_.Path(page));
}

void SiteController::WriteHtml(Response& response, int status, const std::string& html)
{
    response.status = status;
    SetPageHeaders(response);
    response.SetContent(html, "text/html; charset=utf-8");
}

}  // namespace Korvel::AccountServer
