#pragma once

#include "AccountServer/App/ListenAddress.h"
#include "AccountServer/Auth/AttemptPolicy.h"
#include "AccountServer/Http/HttpLimits.h"
#include "AccountServer/Http/NetworkRange.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Korvel::AccountServer {

// The options of `korvel-account-server serve`.
struct ServerOptions {

    ListenAddress listen;
    std::string tlsCertificateFile;
    std::string tlsKeyFile;
    std::string database;
    std::string databasePasswordFile;
    std::string basePath = "/api/word-connect";
    std::string siteUrl;  // empty: https://HOST:PORT/ of the listen address
    std::string gameServicesFile;
    std::string webGameFolder;  // empty: no /play/
    std::string assetsFolder;   // empty: found beside the program, as the game finds its own
    bool devGameServices = false;
    // Worker threads for database statements and password hashes; 0: sized by Sized().
    std::size_t threads = 0;
    // Event loops (threads) for the connections; 0: sized by Sized().
    std::size_t ioThreads = 0;
    // Concurrent password hashes are what this budget holds (64 MiB each), at least one.
    std::size_t hashMemoryMiB = 256;
    std::vector<NetworkRange> trustedProxies;
    std::vector<NetworkRange> metricsAllow;
    AttemptPolicy attempts;
    HttpLimits limits;

    // Parses the arguments after "serve"; throws std::invalid_argument with a one-line reason.
    static ServerOptions Parse(const std::vector<std::string>& arguments);
    // Checks the combination of options; throws std::invalid_argument.
    void Validate() const;
    // Password hashes the memory budget allows at once (64 MiB each), at least one.
    std::size_t HashSlots() const;
    // The assets folder whose word list and clue bank the daily levels are built from.
    std::filesystem::path Assets() const;
    // These options with the thread counts left at 0 chosen for this machine and database: one
    // event loop per four cores; on SQLite one worker per two cores, at most 8 (more readers only
    // contend for the database file's shared-memory locks), on PostgreSQL 16 (half its connection
    // pool); and always two workers beyond the hash slots, so hashes never take every worker.
    ServerOptions Sized() const;
    static std::string Usage();
};

}  // namespace Korvel::AccountServer
