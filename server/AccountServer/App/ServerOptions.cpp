#include "AccountServer/App/ServerOptions.h"

#include "AccountServer/Site/SiteAddress.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

constexpr std::size_t MaxThreads = 4096;

[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument(reason); }

std::size_t PositiveNumber(const std::string& option, const std::string& text, std::size_t maximum)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 || value > maximum)
        Refuse(option + " must be a whole number from 1 to " + std::to_string(maximum));
    return value;
}

std::string BasePath(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
        return c > ' ' && c < 0x7F && c != '?' && c != '#' && c != '%';
    });
    if (path.size() < 2 || path.front() != '/' || !plain)
        Refuse("--base-path must be a path below the root, such as /api/word-connect");
    return path;
}

using Setter = std::function<void(ServerOptions&, const std::string&)>;

const std::map<std::string, Setter, std::less<>>& ValueOptions()
{
    static const std::map<std::string, Setter, std::less<>> options{
        {"--listen", [](ServerOptions& o, const std::string& v) { o.listen = ListenAddress::Parse(v); }},
        {"--tls-cert", [](ServerOptions& o, const std::string& v) { o.tlsCertificateFile = v; }},
        {"--tls-key", [](ServerOptions& o, const std::string& v) { o.tlsKeyFile = v; }},
        {"--db", [](ServerOptions& o, const std::string& v) { o.database = v; }},
        {"--base-path", [](ServerOptions& o, const std::string& v) { o.basePath = BasePath(v); }},
        {"--site-url", [](ServerOptions& o, const std::string& v) { o.siteUrl = v; }},
        {"--game-services", [](ServerOptions& o, const std::string& v) { o.gameServicesFile = v; }},
        {"--web-game", [](ServerOptions& o, const std::string& v) { o.webGameFolder = v; }},
        {"--threads", [](ServerOptions& o, const std::string& v) { o.threads = PositiveNumber("--threads", v, MaxThreads); }},
        {"--identifier-attempts",
            [](ServerOptions& o, const std::string& v) {
                o.attempts.perIdentifier = static_cast<int>(PositiveNumber("--identifier-attempts", v, 1000000));
            }},
        {"--address-attempts",
            [](ServerOptions& o, const std::string& v) {
                o.attempts.perAddress = static_cast<int>(PositiveNumber("--address-attempts", v, 1000000));
            }},
    };
    return options;
}

}  // namespace

ServerOptions ServerOptions::Parse(const std::vector<std::string>& arguments)
{
    ServerOptions options;
    bool listenGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--dev-game-services") {
            options.devGameServices = true;
            continue;
        }
        const auto option = ValueOptions().find(name);
        if (option == ValueOptions().end())
            Refuse("unknown option " + name);
        if (i + 1 == arguments.size())
            Refuse(name + " needs a value");
        option->second(options, arguments[++i]);
        listenGiven = listenGiven || name == "--listen";
    }
    if (!listenGiven)
        Refuse("--listen is required");
    options.Validate();
    return options;
}

void ServerOptions::Validate() const
{
    if (tlsCertificateFile.empty() || tlsKeyFile.empty())
        Refuse("--tls-cert and --tls-key are required: the server speaks HTTPS only");
    if (database.empty())
        Refuse("--db is required");
    if (devGameServices && !gameServicesFile.empty())
        Refuse("--dev-game-services and --game-services exclude each other");
    if (devGameServices && !listen.IsLoopback())
        Refuse("--dev-game-services runs only on a loopback address (127.0.0.1, ::1, localhost)");
    if (!siteUrl.empty()) {
        const std::string prefix = SiteAddress::Parse(siteUrl).Prefix();
        if (prefix == basePath || prefix.starts_with(basePath + "/"))
            Refuse("--site-url must not lie inside --base-path");
    }
}

std::string ServerOptions::Usage()
{
    return R"(usage: korvel-account-server serve --listen HOST:PORT --tls-cert FILE --tls-key FILE --db DATABASE [options]
       korvel-account-server --help

The Korvel account service: the game's HTTPS JSON API and the account web site.

Options of serve:
  --listen HOST:PORT         address to listen on; IPv6 as [ADDRESS]:PORT; port 0 takes a free
                             port, which the start-up line prints
  --tls-cert FILE            TLS certificate (chain) in PEM; the server speaks HTTPS only
  --tls-key FILE             private key of the certificate in PEM
  --db DATABASE              sqlite:PATH (one file in WAL mode) or a PostgreSQL address
                             postgresql://USER:PASSWORD@HOST:PORT/NAME
  --base-path PATH           path of the API (default /api/word-connect)
  --site-url URL             public https address of the account site; its path is where the
                             pages live: /, /register, /account (default https://HOST:PORT/)
  --game-services FILE       game-services OAuth settings, JSON with tokenEndpoint,
                             playerEndpoint, clientId, clientSecret, optional redirectUri and caFile
  --web-game DIR             the game's browser build (build/web) to serve under /play/
  --dev-game-services        development provider: accepts codes "dev:PLAYER" without asking
                             anyone; loopback addresses only
  --threads N                request threads; each open connection holds one while it is kept
                             alive (default 256)
  --identifier-attempts N    register, login and link attempts per identifier per 15 minutes
                             (default 10)
  --address-attempts N       the same per client address (default 100)
  --help                     this text

SIGTERM or SIGINT stops the server: requests in flight finish, then the database closes.
)";
}

}  // namespace Korvel::AccountServer
