/*
 * Binds each route to a handler that returns the reply's text, and Respond writes that text or the
 * error that was thrown instead. Handlers that need an account authenticate the bearer token
 * before they read the date or the body, so a bad session is reported ahead of bad input. They
 * then call one service and format its result through ApiReply or DailyReply. Handlers never touch
 * the response themselves, and raise refusals as exceptions.
 */
#include "AccountServer/Api/ApiController.h"

#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Accounts/CloudWallet.h"
#include "AccountServer/Api/ApiReply.h"
#include "AccountServer/Api/DailyReply.h"
#include "AccountServer/Api/JsonBody.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "Engine/Core/Log.h"

namespace Korvel::AccountServer {
namespace {

using Work = std::string (ApiController::*)(const HttpRequest&);

Credentials ReadCredentials(const JsonBody& body)
{
    return Credentials{body.Text("identifier"), body.Text("password")};
}

// The token of an "Authorization: Bearer …" header; empty when there is none.
std::string BearerToken(const HttpRequest& request)
{
    const std::string header = request.Header("Authorization");
    constexpr std::string_view scheme = "bearer ";
    // A header must be longer than the scheme and its space, so "Bearer " alone counts as no
    // token, while "Bearer abc" yields "abc".
    if (header.size() <= scheme.size())
        return {};
    // The scheme is matched without regard to case. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i])
            return {};
    return header.substr(scheme.size());
}

DailyService::DailyDate DailyDateOf(const HttpRequest& request)
{
    // Parse gives an empty result for text it does not accept, and that becomes a 400 rather than
    // a dereference of nothing.
    const auto date = DailyService::DailyDate::Parse(request.PathParameter("date"));
    if (!date)
        throw ServiceError(400, std::string(ServiceMessages::DailyDateInvalid));
    return *date;
}

DailyReport ReadDailyReport(const JsonBody& body)
{
    return DailyReport{body.Integer("displayScore"), body.Number("timeTaken"), body.Integer("hintsUsed")};
}

}  // namespace

ApiController::ApiController(SignInService& signIn, SessionManager& sessions, ProgressService& progress,
    WalletService& wallets, DailyService& daily)
    : signIn_(signIn), sessions_(sessions), progress_(progress), wallets_(wallets), daily_(daily)
{
}

void ApiController::AddRoutes(HttpRouter& router, const std::string& basePath)
{
    using Load = HttpRouter::Load;
    // The helper itself is used only during this call, but the handler it registers keeps this,
    // the status and the member pointer by value. The controller must therefore outlive the
    // router's use of its routes.
    const auto add = [&](const char* method, const char* path, int status, Work work, Load load = Load::Ordinary) {
        router.Add(
            method, basePath + path,
            [this, status, work](const HttpRequest& request, HttpResponse& response) {
                Respond(response, status, [&] { return (this->*work)(request); });
            },
            load);
    };
    // The three routes that may hash or verify a password are marked PasswordHash; the others keep
    // the Ordinary default, including the code exchange, which involves no password.
    add("POST", "/auth/register", 201, &ApiController::Register, Load::PasswordHash);
    add("POST", "/auth/korvel", 200, &ApiController::Login, Load::PasswordHash);
    add("POST", "/auth/link", 200, &ApiController::Link, Load::PasswordHash);
    add("POST", "/auth/google", 200, &ApiController::GameServices);
    add("GET", "/progress", 200, &ApiController::GetProgress);
    add("PUT", "/progress", 200, &ApiController::PutProgress);
    add("GET", "/wallet", 200, &ApiController::GetWallet);
    add("PUT", "/wallet", 200, &ApiController::PutWallet);
    add("POST", "/auth/logout", 200, &ApiController::Logout);
    add("POST", "/daily/{date}/result", 200, &ApiController::SubmitDailyResult);
    add("GET", "/daily/{date}/leaderboard", 200, &ApiController::GetDailyLeaderboard);
}

void ApiController::Respond(HttpResponse& response, int successStatus,
    const std::function<std::string()>& work)
{
    try {
        // The work runs while the arguments are evaluated, before Write starts, so a handler that
        // throws has written nothing and the error reply starts from an untouched response.
        ApiReply::Write(response, successStatus, work());
    } catch (const ServiceError& error) {
        // Retry-After is sent only when the error carries a positive wait; zero means there is
        // nothing to announce.
        if (error.RetryAfterSeconds() > 0)
            response.SetHeader("Retry-After", std::to_string(error.RetryAfterSeconds()));
        ApiReply::Write(response, error.Status(), ApiReply::Error(error.what()));
    } catch (const std::exception& error) {
        // The detail goes to the log alone; the client gets a fixed message with status 500.
        Engine::Log::Error(std::string("request failed: ") + error.what());
        ApiReply::Write(response, 500, ApiReply::Error(ServiceMessages::InternalError));
    }
}

std::string ApiController::Register(const HttpRequest& request)
{
    const JsonBody body = JsonBody::Read(request);
    return ApiReply::Session(signIn_.Register(ReadCredentials(body), body.Text("displayName"), request.clientAddress));
}

std::string ApiController::Login(const HttpRequest& request)
{
    return ApiReply::Session(signIn_.Login(ReadCredentials(JsonBody::Read(request)), request.clientAddress));
}

std::string ApiController::Link(const HttpRequest& request)
{
    // The session is checked first, so credentials sent with a bad token are neither read nor
    // counted as an attempt.
    const Account current = Bearer(request);
    return ApiReply::Session(
        signIn_.Link(current, ReadCredentials(JsonBody::Read(request)), request.clientAddress));
}

std::string ApiController::GameServices(const HttpRequest& request)
{
    return ApiReply::Session(signIn_.SignInWithGameServices(JsonBody::Read(request).Text("code"), request.clientAddress));
}

std::string ApiController::GetProgress(const HttpRequest& request)
{
    return ApiReply::Progress(Bearer(request));
}

std::string ApiController::PutProgress(const HttpRequest& request)
{
    // This snapshot is passed on whole, since its progress and revision let Upload try a single
    // conditional write before merging under a lock.
    const Account account = Bearer(request);
    // Normalising here keeps the promise Upload relies on: it merges the record without checking
    // it again.
    const WordConnect::ProgressData upload = CloudProgress::Normalize(JsonBody::Read(request).Object("progress"));
    return ApiReply::Progress(progress_.Upload(account, upload));
}

std::string ApiController::GetWallet(const HttpRequest& request)
{
    const Account account = Bearer(request);
    // The wallet is fetched separately by id, while the account read with the session supplies the
    // rest of the reply.
    return ApiReply::Wallet(account, wallets_.Read(account.id));
}

std::string ApiController::PutWallet(const HttpRequest& request)
{
    const Account account = Bearer(request);
    const WordConnect::WalletData upload = CloudWallet::Normalize(JsonBody::Read(request).Object("wallet"));
    return ApiReply::Wallet(account, wallets_.Upload(account.id, upload));
}

std::string ApiController::Logout(const HttpRequest& request)
{
    const std::string token = BearerToken(request);
    // The returned account is not needed. The call comes first so that a token it refuses ends the
    // request with that error instead of a successful logout.
    sessions_.Authenticate(token);
    sessions_.Close(token);
    return ApiReply::Empty();
}

std::string ApiController::SubmitDailyResult(const HttpRequest& request)
{
    const Account account = Bearer(request);
    // The date is checked before the body is read, so a request with both wrong is answered with
    // the date's message.
    const DailyService::DailyDate date = DailyDateOf(request);
    const DailyReport report = ReadDailyReport(JsonBody::Read(request));
    // The reply repeats the parsed date in its own text form rather than the path text as sent.
    return DailyReply::Submission(date.ToString(), daily_.Submit(account, date, report));
}

std::string ApiController::GetDailyLeaderboard(const HttpRequest& request)
{
    // Reading the board needs no session; a reader is passed along only when the request names
    // one.
    const std::optional<Account> reader = OptionalBearer(request);
    const DailyService::DailyDate date = DailyDateOf(request);
    return DailyReply::Leaderboard(date.ToString(), daily_.Leaderboard(date, reader));
}

Account ApiController::Bearer(const HttpRequest& request) { return sessions_.Authenticate(BearerToken(request)); }

std::optional<Account> ApiController::OptionalBearer(const HttpRequest& request)
{
    // Only an absent or empty header means an anonymous reader. A header with another scheme or a
    // stale token still goes through Bearer, and its refusal fails the request instead of quietly
    // dropping the reader.
    if (request.Header("Authorization").empty())
        return std::nullopt;
    return Bearer(request);
}

}  // namespace Korvel::AccountServer
