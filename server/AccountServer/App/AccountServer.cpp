#include "AccountServer/App/AccountServer.h"

#include "AccountServer/Api/ApiReply.h"
#include "AccountServer/Core/ServiceMessages.h"

namespace Korvel::AccountServer {
namespace {

std::string DefaultSiteUrl(const ListenAddress& listen, int port) { return "https://" + listen.Authority(port) + "/"; }

SiteAddress SiteOf(const ServerOptions& options)
{
    return SiteAddress::Parse(options.siteUrl.empty() ? DefaultSiteUrl(options.listen, options.listen.port) : options.siteUrl);
}

}  // namespace

AccountServer::AccountServer(const ServerOptions& options, AccountStore& store, GameServicesProvider* provider,
    const Clock& clock)
    : options_(options),
      sessions_(store, clock),
      attempts_(options.attempts, clock),
      signIn_(store, sessions_, hasher_, attempts_, provider, clock),
      progress_(store),
      wallets_(store),
      site_(SiteOf(options)),
      api_(signIn_, sessions_, progress_, wallets_),
      siteController_(site_, signIn_, sessions_, store),
      https_(options.tlsCertificateFile, options.tlsKeyFile, options.threads)
{
    api_.AddRoutes(router_, options_.basePath);
    siteController_.AddRoutes(router_);
    if (!options_.webGameFolder.empty())
        webGame_.emplace(options_.webGameFolder).AddRoutes(router_);
    https_.Handle([this](const httplib::Request& request, httplib::Response& response) { Dispatch(request, response); },
        [this](const httplib::Request& request, httplib::Response& response) { FillError(request, response); });
}

int AccountServer::Bind()
{
    port_ = https_.Bind(options_.listen.host, options_.listen.port);
    return port_;
}

void AccountServer::Run() { https_.Run(); }

void AccountServer::Stop() { https_.Stop(); }

std::string AccountServer::SiteUrl() const
{
    return options_.siteUrl.empty() ? DefaultSiteUrl(options_.listen, port_) : options_.siteUrl;
}

void AccountServer::Dispatch(const httplib::Request& request, httplib::Response& response)
{
    switch (router_.Dispatch(request, response)) {
    case HttpRouter::Match::Found: return;
    case HttpRouter::Match::MethodNotAllowed:
        response.status = 405;
        response.set_header("Allow", router_.AllowedMethods(request.path));
        break;
    case HttpRouter::Match::NotFound: response.status = 404; break;
    }
    FillError(request, response);
}

void AccountServer::FillError(const httplib::Request& request, httplib::Response& response)
{
    const bool api = request.path == options_.basePath || request.path.starts_with(options_.basePath + "/");
    if (api)
        ApiReply::Write(response, response.status, ApiReply::Error(ServiceMessages::ForStatus(response.status)));
    else
        siteController_.FillError(request, response);
}

}  // namespace Korvel::AccountServer
