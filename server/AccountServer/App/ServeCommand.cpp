/*
 * Runs the server from start to stop: it fits the options to the system's limits, opens the store,
 * picks a game-services provider, binds, and serves until a signal calls Stop. The store, provider
 * and clock are locals of Run that the server refers to, so their order of declaration matters.
 * Failures on the way are left to the caller as exceptions.
 */
#include "AccountServer/App/ServeCommand.h"

#include "AccountServer/App/AccountServer.h"
#include "AccountServer/App/SignalWatcher.h"
#include "AccountServer/Core/SystemClock.h"
#include "AccountServer/GameServices/DevGameServicesProvider.h"
#include "AccountServer/GameServices/OAuthGameServicesProvider.h"
#include "AccountServer/Store/AccountStore.h"
#include "AccountServer/Store/DatabaseAddress.h"
#include "Engine/Core/Log.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Korvel::AccountServer {
namespace {

// Picks the provider from the options: the development one first, then the OAuth one when a
// settings file is named. Null is a valid result and leaves sign-in through game services off. The
// caller owns the provider and must keep it as long as the server.
std::unique_ptr<GameServicesProvider> MakeProvider(const ServerOptions& options)
{
    if (options.devGameServices) {
        Engine::Log::Warning("development game-services provider on: any code \"dev:PLAYER\" signs in as PLAYER "
                             "without a check; never use it outside a development machine");
        return std::make_unique<DevGameServicesProvider>();
    }
    if (!options.gameServicesFile.empty())
        return std::make_unique<OAuthGameServicesProvider>(GameServicesSettings::Load(options.gameServicesFile));
    Engine::Log::Info("no game-services settings: sign-in through game services is off");
    return nullptr;
}

// The password file's first line.
std::string ReadPassword(const std::string& path)
{
    // No file configured means no password from here, which is not an error.
    if (path.empty())
        return {};
    std::ifstream file(path);
    std::string password;
    // An empty file fails here too, because getline reads nothing; a file with just a line break
    // gives an empty password.
    if (!file || !std::getline(file, password))
        throw std::runtime_error("cannot read the database password from " + path);
    // getline drops the line feed but leaves the carriage return of a file with Windows line ends,
    // which would become part of the password.
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

// Raises the descriptor limit as far as the system allows and keeps the connection limit within
// it, with room for the database connections, the log and the listening socket.
ServerOptions WithinDescriptorLimit(ServerOptions options)
{
    constexpr rlim_t Reserve = 256;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return options;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        // Reads the limit again, because setrlimit may have been refused; the sum below must use
        // what is really in force.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    // With a limit of 1024, 768 connections are usable. At 256 or less the subtraction would give
    // zero or wrap around, so one connection is kept.
    const rlim_t usable = limit.rlim_cur > Reserve ? limit.rlim_cur - Reserve : 1;
    if (options.limits.maxConnections > usable) {
        Engine::Log::Info("serving at most " + std::to_string(usable) + " connections: the descriptor limit is "
            + std::to_string(limit.rlim_cur));
        options.limits.maxConnections = static_cast<std::size_t>(usable);
    }
    return options;
}

}  // namespace

int ServeCommand::Run(const ServerOptions& requested)
{
    SignalWatcher signals;
    // Sizing here fills in the thread counts the start-up line prints. The server sizes its copy
    // again, which changes nothing because counts other than 0 are kept.
    const ServerOptions options = WithinDescriptorLimit(requested).Sized();
    const SystemClock clock;
    const DatabaseAddress database = DatabaseAddress::Parse(options.database);
    const std::unique_ptr<AccountStore> store = database.Open(ReadPassword(options.databasePasswordFile));
    const std::unique_ptr<GameServicesProvider> provider = MakeProvider(options);
    // Declared after the clock, store and provider, so it is destroyed before them.
    AccountServer server(options, *store, provider.get(), clock);
    // Binding before the log line gives the real port, which differs from the configured one when
    // that is 0.
    const int port = server.Bind();
    Engine::Log::Info("korvel-account-server listening on https://" + options.listen.Authority(port) + " (API "
        + options.basePath + ", site " + server.SiteUrl() + ", " + database.Description() + ", daily puzzle from "
        + options.Assets().string() + "; "
        + std::to_string(options.ioThreads) + " event loops, " + std::to_string(options.threads) + " workers, "
        + std::to_string(options.HashSlots()) + " hashes at once)");
    // The handler holds a reference to server. signals is declared first and so outlives it, which
    // is why signals is closed below while server still exists.
    signals.Start([&server](int signal) {
        Engine::Log::Info(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM")
            + ": finishing the requests in flight");
        server.Stop();
    });
    server.Run();
    signals.Close();
    Engine::Log::Info("korvel-account-server stopped");
    return 0;
}

}  // namespace Korvel::AccountServer
