#include "AccountServer/Api/ApiController.h"

#include "AccountServer/Accounts/CloudProgress.h"
#include "AccountServer/Accounts/CloudWallet.h"
#include "AccountServer/Api/ApiReply.h"
#include "AccountServer/Api/JsonBody.h"
#include "AccountServer/Core/ServiceError.h"
#include "AccountServer/Core/ServiceMessages.h"
#include "Engine/Core/Log.h"

namespace Korvel::AccountServer {
namespace {

using Work = nlohmann::ordered_json (ApiController::*)(const httplib::Request&);

Credentials ReadCredentials(const JsonBody& body)
{
    return Credentials{body.Text("identifier"), body.Text("password")};
}

// The token of an "Authorization: Bearer …" header; empty when there is none.
std::string BearerToken(const httplib::Request& request)
{
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view scheme = "bearer ";
    if (header.size() <= scheme.size())
        return {};
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i])
            return {};
    return header.substr(scheme.size());
}

}  // namespace

ApiController::ApiController(SignInService& signIn, SessionManager& sessions, ProgressService& progress,
    WalletService& wallets)
    : signIn_(signIn), sessions_(sessions), progress_(progress), wallets_(wallets)
{
}

void ApiController::AddRoutes(HttpRouter& router, const std::string& basePath)
{
    const auto add = [&](const char* method, const char* path, int status, Work work) {
        router.Add(method, basePath + path, [this, status, work](const httplib::Request& request, httplib::Response& response) {
            Respond(response, status, [&] { return (this->*work)(request); });
        });
    };
    add("POST", "/auth/register", 201, &ApiController::Register);
    add("POST", "/auth/korvel", 200, &ApiController::Login);
    add("POST", "/auth/link", 200, &ApiController::Link);
    add("POST", "/auth/google", 200, &ApiController::GameServices);
    add("GET", "/progress", 200, &ApiController::GetProgress);
    add("PUT", "/progress", 200, &ApiController::PutProgress);
    add("GET", "/wallet", 200, &ApiController::GetWallet);
    add("PUT", "/wallet", 200, &ApiController::PutWallet);
    add("POST", "/auth/logout", 200, &ApiController::Logout);
}

void ApiController::Respond(httplib::Response& response, int successStatus,
    const std::function<nlohmann::ordered_json()>& work)
{
    try {
        ApiReply::Write(response, successStatus, work());
    } catch (const ServiceError& error) {
        if (error.RetryAfterSeconds() > 0)
            response.set_header("Retry-After", std::to_string(error.RetryAfterSeconds()));
        ApiReply::Write(response, error.Status(), ApiReply::Error(error.what()));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("request failed: ") + error.what());
        ApiReply::Write(response, 500, ApiReply::Error(ServiceMessages::InternalError));
    }
}

nlohmann::ordered_json ApiController::Register(const httplib::Request& request)
{
    const JsonBody body = JsonBody::Parse(request.body);
    return ApiReply::Session(signIn_.Register(ReadCredentials(body), body.Text("displayName"), request.remote_addr));
}

nlohmann::ordered_json ApiController::Login(const httplib::Request& request)
{
    return ApiReply::Session(signIn_.Login(ReadCredentials(JsonBody::Parse(request.body)), request.remote_addr));
}

nlohmann::ordered_json ApiController::Link(const httplib::Request& request)
{
    const Account current = Bearer(request);
    return ApiReply::Session(
        signIn_.Link(current, ReadCredentials(JsonBody::Parse(request.body)), request.remote_addr));
}

nlohmann::ordered_json ApiController::GameServices(const httplib::Request& request)
{
    return ApiReply::Session(signIn_.SignInWithGameServices(JsonBody::Parse(request.body).Text("code")));
}

nlohmann::ordered_json ApiController::GetProgress(const httplib::Request& request)
{
    return ApiReply::Progress(Bearer(request));
}

nlohmann::ordered_json ApiController::PutProgress(const httplib::Request& request)
{
    const Account account = Bearer(request);
    const std::string upload = CloudProgress::Normalize(JsonBody::Parse(request.body).Object("progress"));
    return ApiReply::Progress(progress_.Upload(account.id, upload));
}

nlohmann::ordered_json ApiController::GetWallet(const httplib::Request& request)
{
    const Account account = Bearer(request);
    return ApiReply::Wallet(account, wallets_.Read(account.id));
}

nlohmann::ordered_json ApiController::PutWallet(const httplib::Request& request)
{
    const Account account = Bearer(request);
    const std::string upload = CloudWallet::Normalize(JsonBody::Parse(request.body).Object("wallet"));
    return ApiReply::Wallet(account, wallets_.Upload(account.id, upload));
}

nlohmann::ordered_json ApiController::Logout(const httplib::Request& request)
{
    const std::string token = BearerToken(request);
    sessions_.Authenticate(token);
    sessions_.Close(token);
    return nlohmann::ordered_json::object();
}

Account ApiController::Bearer(const httplib::Request& request) { return sessions_.Authenticate(BearerToken(request)); }

}  // namespace Korvel::AccountServer
