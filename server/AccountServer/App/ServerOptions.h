#pragma once

#include "AccountServer/App/ListenAddress.h"
#include "AccountServer/Auth/AttemptPolicy.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Korvel::AccountServer {

// The options of `korvel-account-server serve`.
struct ServerOptions {
    static constexpr std::size_t DefaultThreads = 256;

    ListenAddress listen;
    std::string tlsCertificateFile;
    std::string tlsKeyFile;
    std::string database;
    std::string basePath = "/api/word-connect";
    std::string siteUrl;  // empty: https://HOST:PORT/ of the listen address
    std::string gameServicesFile;
    std::string webGameFolder;  // empty: no /play/
    bool devGameServices = false;
    std::size_t threads = DefaultThreads;
    AttemptPolicy attempts;

    // Parses the arguments after "serve"; throws std::invalid_argument with a one-line reason.
    static ServerOptions Parse(const std::vector<std::string>& arguments);
    // Checks the combination of options; throws std::invalid_argument.
    void Validate() const;
    static std::string Usage();
};

}  // namespace Korvel::AccountServer
