/*
 * Turns the arguments of serve into options, checks them, and works out the values left open.
 * Parse looks option names up in a table of setters and runs Validate once the arguments are used
 * up, so the order of options does not matter. Refusals are thrown as std::invalid_argument, which
 * the command line reports as a usage error. Sized, HashSlots and Assets derive values later and
 * leave the parsed options unchanged.
 */
#include "AccountServer/App/ServerOptions.h"

#include "AccountServer/Auth/PasswordHasher.h"
#include "AccountServer/Site/SiteAddress.h"
#include "Platform/AssetsFolder.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>

namespace Korvel::AccountServer {
namespace {

// Bounds the thread counts given by hand, for --threads and --io-threads alike; the defaults
// chosen in Sized do not pass through this check.
constexpr std::size_t MaxThreads = 4096;
constexpr std::size_t MaxConnections = 1000000;

[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument(reason); }

// Reads a whole number from 1 to maximum, or refuses with a message that names the option. The
// entire text must be digits: "12x" stops before the end, and "-5" and "+5" fail because
// from_chars takes no sign for an unsigned type. A number too large for size_t sets the error code
// and is refused the same way.
std::size_t PositiveNumber(const std::string& option, const std::string& text, std::size_t maximum)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 || value > maximum)
        Refuse(option + " must be a whole number from 1 to " + std::to_string(maximum));
    return value;
}

int Attempts(const std::string& option, const std::string& text)
{
    // The maximum of 1000000 keeps the cast to int from overflowing.
    return static_cast<int>(PositiveNumber(option, text, 1000000));
}

// Brings the API path into the one form that route building and the comparisons with request paths
// rely on: a leading slash, at least one more character, and no slash at the end. "/api/" becomes
// "/api".
std::string BasePath(std::string path)
{
    // The size check leaves a lone "/" standing instead of emptying the text; it is then refused
    // below, as the API may not take the root.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // Only printable ASCII passes. The space, control characters and bytes from 0x7F up fail
    // whether char is signed or not, and ?, # and % are left out because they have a meaning of
    // their own in a URL.
    const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
        return c > ' ' && c < 0x7F && c != '?' && c != '#' && c != '%';
    });
    if (path.size() < 2 || path.front() != '/' || !plain)
        Refuse("--base-path must be a path below the root, such as /api/word-connect");
    return path;
}

using Setter = std::function<void(ServerOptions&, const std::string&)>;

// Maps the options that take a value to the code that stores it; a flag without a value is handled
// in Parse instead. The setters throw on bad input, and those that read numbers or ranges repeat
// the option's name so that the message can show it. A repeated option overwrites its earlier
// value, except --trusted-proxy and --metrics-allow, which add to a list.
const std::map<std::string, Setter, std::less<>>& ValueOptions()
{
    // Built on the first call and shared from then on, so the iterators that Parse compares come
    // from the same map.
    static const std::map<std::string, Setter, std::less<>> options{
        {"--listen", [](ServerOptions& o, const std::string& v) { o.listen = ListenAddress::Parse(v); }},
        {"--tls-cert", [](ServerOptions& o, const std::string& v) { o.tlsCertificateFile = v; }},
        {"--tls-key", [](ServerOptions& o, const std::string& v) { o.tlsKeyFile = v; }},
        {"--db", [](ServerOptions& o, const std::string& v) { o.database = v; }},
        {"--base-path", [](ServerOptions& o, const std::string& v) { o.basePath = BasePath(v); }},
        {"--site-url", [](ServerOptions& o, const std::string& v) { o.siteUrl = v; }},
        {"--game-services", [](ServerOptions& o, const std::string& v) { o.gameServicesFile = v; }},
        {"--db-password-file", [](ServerOptions& o, const std::string& v) { o.databasePasswordFile = v; }},
        {"--web-game", [](ServerOptions& o, const std::string& v) { o.webGameFolder = v; }},
        {"--assets", [](ServerOptions& o, const std::string& v) { o.assetsFolder = v; }},
        {"--threads", [](ServerOptions& o, const std::string& v) { o.threads = PositiveNumber("--threads", v, MaxThreads); }},
        {"--io-threads",
            [](ServerOptions& o, const std::string& v) { o.ioThreads = PositiveNumber("--io-threads", v, MaxThreads); }},
        {"--max-connections",
            [](ServerOptions& o, const std::string& v) {
                o.limits.maxConnections = PositiveNumber("--max-connections", v, MaxConnections);
            }},
        {"--hash-memory-mib",
            [](ServerOptions& o, const std::string& v) { o.hashMemoryMiB = PositiveNumber("--hash-memory-mib", v, 1 << 20); }},
        {"--trusted-proxy",
            [](ServerOptions& o, const std::string& v) { o.trustedProxies.push_back(NetworkRange::Parse(v, "--trusted-proxy")); }},
        {"--metrics-allow",
            [](ServerOptions& o, const std::string& v) { o.metricsAllow.push_back(NetworkRange::Parse(v, "--metrics-allow")); }},
        {"--identifier-attempts",
            [](ServerOptions& o, const std::string& v) { o.attempts.perPair = Attempts("--identifier-attempts", v); }},
        {"--address-attempts",
            [](ServerOptions& o, const std::string& v) { o.attempts.perAddress = Attempts("--address-attempts", v); }},
        {"--identifier-slowdown",
            [](ServerOptions& o, const std::string& v) {
                o.attempts.identifierSlowdown = Attempts("--identifier-slowdown", v);
            }},
        {"--code-attempts",
            [](ServerOptions& o, const std::string& v) { o.attempts.codeExchanges = Attempts("--code-attempts", v); }},
    };
    return options;
}

}  // namespace

ServerOptions ServerOptions::Parse(const std::vector<std::string>& arguments)
{
    ServerOptions options;
    // Remembers whether the option was given at all, since a port of 0 is a valid choice and
    // cannot serve as the sign of a missing one.
    bool listenGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes no value, so it must be handled before the step that consumes the next argument.
        if (name == "--dev-game-services") {
            options.devGameServices = true;
            continue;
        }
        const auto option = ValueOptions().find(name);
        if (option == ValueOptions().end())
            Refuse("unknown option " + name);
        if (i + 1 == arguments.size())
            Refuse(name + " needs a value");
        // The next argument is the value whatever it looks like: in "--db --listen" the database
        // becomes "--listen". The increment here makes the loop go on behind the value.
        option->second(options, arguments[++i]);
        listenGiven = listenGiven || name == "--listen";
    }
    if (!listenGiven)
        Refuse("--listen is required");
    options.Validate();
    return options;
}

// Checks the rules that span several options or need an option to be present, which a single
// setter cannot judge. The first broken rule throws, so one message is reported at a time.
void ServerOptions::Validate() const
{
    if (tlsCertificateFile.empty() || tlsKeyFile.empty())
        Refuse("--tls-cert and --tls-key are required: the server speaks HTTPS only");
    if (database.empty())
        Refuse("--db is required");
    if (devGameServices && !gameServicesFile.empty())
        Refuse("--dev-game-services and --game-services exclude each other");
    // A SQLite database is a plain file and takes no password, so the option is refused instead of
    // being ignored.
    if (!databasePasswordFile.empty() && database.starts_with("sqlite:"))
        Refuse("--db-password-file is for a PostgreSQL database");
    // The development provider signs in any player without a check, so it must not be reachable
    // from other machines.
    if (devGameServices && !listen.IsLoopback())
        Refuse("--dev-game-services runs only on a loopback address (127.0.0.1, ::1, localhost)");
    // An empty address is skipped: the default one built from the listen address has the root as
    // its path.
    if (!siteUrl.empty()) {
        const std::string prefix = SiteAddress::Parse(siteUrl).Prefix();
        // Pages below the API path would compete with its routes. With /api/word-connect as the
        // base, a prefix of /api/word-connect/site is refused while /api/word-connect-site passes,
        // thanks to the added slash. The reverse, an API path inside the site, is allowed.
        if (prefix == basePath || prefix.starts_with(basePath + "/"))
            Refuse("--site-url must not lie inside --base-path");
    }
}

// Tells how many password hashes may run at once within the memory limit. The division rounds
// down: at 64 MiB for a hash, 256 MiB gives 4 and 100 MiB gives 1.
std::size_t ServerOptions::HashSlots() const
{
    constexpr std::size_t Mebibyte = 1024 * 1024;
    // At least one slot is kept even when the limit is below the need of a single hash, or no
    // password could be hashed. The largest accepted limit, 1 << 20 MiB, is 2^40 bytes and fits a
    // 64-bit size_t.
    return std::max<std::size_t>(1, hashMemoryMiB * Mebibyte / PasswordHasher::MemoryPerHash());
}

std::filesystem::path ServerOptions::Assets() const
{
    return assetsFolder.empty() ? Platform::AssetsFolder::OfRunningProgram() : std::filesystem::path(assetsFolder);
}

// Returns a copy in which thread counts of 0 are replaced by defaults for this machine. Counts
// that are already set stay as they are, so calling it again on the result changes nothing.
ServerOptions ServerOptions::Sized() const
{
    constexpr std::size_t MaxEventLoops = 8;
    constexpr std::size_t MaxSqliteWorkers = 8;
    constexpr std::size_t PostgresWorkers = 16;
    // hardware_concurrency may return 0 when the number is unknown; it then counts as one core.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    ServerOptions sized = *this;
    // One event loop for every four cores, rounded up: 1 core gives 1, 6 cores give 2, and 64
    // cores give 16, which is cut to 8.
    if (sized.ioThreads == 0)
        sized.ioThreads = std::clamp<std::size_t>((cores + 3) / 4, 1, MaxEventLoops);
    if (sized.threads == 0) {
        const bool sqlite = database.starts_with("sqlite:");
        const std::size_t byStore = sqlite ? std::min(MaxSqliteWorkers, cores / 2) : PostgresWorkers;
        // Leaves at least two workers over when all hash slots are in use, so that other requests
        // still move. On SQLite with 8 cores and 4 slots the store asks for 4 workers and the
        // result is 6; on PostgreSQL 16 stands until there are more than 14 slots. It also covers
        // a single core, where cores / 2 is 0.
        sized.threads = std::max(byStore, HashSlots() + 2);
    }
    return sized;
}

// The text printed for --help and after a usage error. Its defaults and limits are written out by
// hand, so a change to Sized, to the option table or to the memory of a hash needs the same change
// here.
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
                             postgresql://USER@HOST:PORT/NAME
  --db-password-file FILE    the PostgreSQL password, read from FILE (else PGPASSWORD or
                             ~/.pgpass, as libpq does); keeps it off the command line
  --base-path PATH           path of the API (default /api/word-connect)
  --site-url URL             public https address of the account site; its path is where the
                             pages live: /, /register, /account (default https://HOST:PORT/)
  --game-services FILE       game-services OAuth settings, JSON with tokenEndpoint,
                             playerEndpoint, clientId, clientSecret, optional redirectUri and caFile
  --web-game DIR             the game's browser build (build/web) to serve under /play/
  --assets DIR               the game's assets folder, whose word list and clue bank the daily
                             puzzle is built from (default: <bin>/assets, else
                             <bin>/../share/wordconnect/assets, as the game finds its own)
  --dev-game-services        development provider: accepts codes "dev:PLAYER" without asking
                             anyone; loopback addresses only
  --trusted-proxy CIDR       a reverse proxy or load balancer in front of the server (repeat for
                             more): its X-Forwarded-For names the client; from anyone else the
                             header is ignored
  --metrics-allow CIDR       who may read GET /metrics besides loopback (repeatable)
  --threads N                worker threads for database work and password hashes (default:
                             on SQLite one per two cores, at most 8; on PostgreSQL 16; at least
                             two more than the hashes --hash-memory-mib allows at once)
  --io-threads N             event loops for the connections (default: one per four cores, at
                             most 8)
  --max-connections N        open connections; beyond them a connection is answered 503
                             (default 20000, and no more than the descriptor limit allows)
  --hash-memory-mib N        memory for password hashes running at once, 64 MiB each
                             (default 256: four at a time)
  --identifier-attempts N    wrong passwords per identifier from one client address per 15
                             minutes (default 10)
  --address-attempts N       wrong passwords and registrations per client address per 15
                             minutes (default 100)
  --identifier-slowdown N    wrong passwords per identifier from all addresses per 15 minutes
                             after which addresses that failed on it get one try a minute;
                             other addresses still sign in (default 20)
  --code-attempts N          game-services code exchanges per client address per 15 minutes
                             (default 30)
  --help                     this text

GET /healthz answers 200 while the database is reachable, 503 otherwise. GET /metrics serves
Prometheus metrics to loopback and --metrics-allow addresses. Every request is logged on
standard output. SIGTERM or SIGINT stops the server: it stops accepting, answers the requests
in flight (for up to 10 seconds), then closes every connection and the database.
)";
}

}  // namespace Korvel::AccountServer
