#include "AccountServer/App/ServeCommand.h"

#include "AccountServer/App/AccountServer.h"
#include "AccountServer/App/SignalWatcher.h"
#include "AccountServer/Core/SystemClock.h"
#include "AccountServer/GameServices/DevGameServicesProvider.h"
#include "AccountServer/GameServices/OAuthGameServicesProvider.h"
#include "AccountServer/Store/AccountStore.h"
#include "AccountServer/Store/DatabaseAddress.h"
#include "Engine/Core/Log.h"

#include <csignal>
#include <memory>

namespace Korvel::AccountServer {
namespace {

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

}  // namespace

int ServeCommand::Run(const ServerOptions& options)
{
    SignalWatcher signals;
    const SystemClock clock;
    const DatabaseAddress database = DatabaseAddress::Parse(options.database);
    const std::unique_ptr<AccountStore> store = database.Open();
    const std::unique_ptr<GameServicesProvider> provider = MakeProvider(options);
    AccountServer server(options, *store, provider.get(), clock);
    const int port = server.Bind();
    Engine::Log::Info("korvel-account-server listening on https://" + options.listen.Authority(port) + " (API "
        + options.basePath + ", site " + server.SiteUrl() + ", " + database.Description() + ")");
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
