/*
 * Wires the services, controllers and HTTP layers into one server over a shared store and clock.
 * https_ hands requests to dispatcher_, which is given the routes, the worker threads, the hash
 * slots and FillError for error bodies. Bind comes first, then Run, which blocks until Stop ends
 * it and then drains the workers.
 */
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

HttpsServer::Settings HttpsSettings(const ServerOptions& options)
{
    return HttpsServer::Settings{
        options.tlsCertificateFile, options.tlsKeyFile, options.limits, options.trustedProxies, options.ioThreads};
}

}  // namespace

// Members are initialised in the order the class declares them, so options_ is already sized when
// workers_, hashSlots_ and https_ take their counts from it. A new member must be declared after
// those it uses. dispatcher_ gets router_ while it is still empty; the body fills in the routes
// before a caller can reach Bind.
AccountServer::AccountServer(const ServerOptions& options, AccountStore& store, GameServicesProvider* provider,
    const Clock& clock, AccessLog::Writer accessLog)
    : options_(options.Sized()),
      sessions_(store, clock),
      attempts_(options.attempts, store, clock),
      signIn_(store, sessions_, hasher_, attempts_, provider, clock),
      progress_(store),
      wallets_(store),
      dailyLevels_(options.Assets()),
      daily_(store, dailyLevels_, clock),
      site_(SiteOf(options)),
      api_(signIn_, sessions_, progress_, wallets_, daily_),
      siteController_(site_, signIn_, sessions_, store),
      workers_(options_.threads),
      hashSlots_(options_.HashSlots()),
      operations_(store, metrics_,
          [this] {
              return ServerMetrics::Gauges{workers_.Busy(), workers_.Size(), hashSlots_.InUse(), hashSlots_.Units()};
          },
          options.metricsAllow),
      accessLog_(std::move(accessLog)),
      dispatcher_(
          router_, [this](const HttpRequest& request, HttpResponse& response) { FillError(request, response); },
          workers_, hashSlots_, metrics_, accessLog_),
      https_(HttpsSettings(options_), dispatcher_, metrics_)
{
    api_.AddRoutes(router_, options_.basePath);
    siteController_.AddRoutes(router_);
    operations_.AddRoutes(router_);
    if (!options_.webGameFolder.empty())
        webGame_.emplace(options_.webGameFolder).AddRoutes(router_);
}

// Joins the workers before any member is destroyed. dispatcher_, router_ and accessLog_ are
// declared after workers_, so they would otherwise be gone while work still runs.
AccountServer::~AccountServer() { workers_.Join(); }

int AccountServer::Bind()
{
    port_ = https_.Bind(options_.listen.host, options_.listen.port);
    return port_;
}

void AccountServer::Run()
{
    https_.Run();
    // Work still queued finishes; what it would resume stays with the stopped event loops.
    workers_.Join();
    hashSlots_.AbandonWaiters();
}

void AccountServer::Stop() { https_.Stop(); }

std::string AccountServer::SiteUrl() const
{
    // Without a configured address the result depends on port_, which is 0 until Bind has set it.
    return options_.siteUrl.empty() ? DefaultSiteUrl(options_.listen, port_) : options_.siteUrl;
}

void AccountServer::FillError(const HttpRequest& request, HttpResponse& response) const
{
    // The slash keeps the match to whole path segments: with base path /api/word-connect,
    // /api/word-connect/login gets a JSON error, while /api/word-connector gets the site's error
    // page.
    const bool api = request.path == options_.basePath || request.path.starts_with(options_.basePath + "/");
    if (api)
        ApiReply::Write(response, response.status, ApiReply::Error(ServiceMessages::ForStatus(response.status)));
    else
        siteController_.FillError(request, response);
}

}  // namespace Korvel::AccountServer
