#pragma once

#include "AccountServer/App/ServerOptions.h"

namespace Korvel::AccountServer {

// `korvel-account-server serve`: opens the database, starts the server, and stops it cleanly on
// SIGTERM or SIGINT.
class ServeCommand {
public:
    // Returns the process exit code; failures throw.
    static int Run(const ServerOptions& requested);
};

}  // namespace Korvel::AccountServer
