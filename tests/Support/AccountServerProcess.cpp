/*
 * Runs an account server for a test and calls its API over HTTPS. The constructor turns the
 * certificates and the data folder into a command line for ServerProcess, which by default returns
 * only once the port is known, so port() and the calls work from then on. Failed calls become
 * exceptions, so a test cannot go on with an account that was never made.
 */
#include "Support/AccountServerProcess.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace TestSupport {
namespace {

// Listening on port 0 lets the system choose a free port, so servers running side by side do not
// collide. The data folder must already exist: the log file is created in it, but no directory is.
std::vector<std::string> ServeArguments(const TestCertificates& certificates, const std::string& dataFolder,
                                        const std::vector<std::string>& extraArguments)
{
    std::vector<std::string> arguments{"serve", "--listen", "127.0.0.1:0", "--tls-cert", certificates.certificateFile,
        "--tls-key", certificates.keyFile, "--db", "sqlite:" + dataFolder + "/accounts.db", "--dev-game-services",
        "--threads", "8"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    return arguments;
}

}  // namespace

AccountServerProcess::AccountServerProcess(const TestCertificates& certificates, const std::string& dataFolder,
                                           const std::vector<std::string>& extraArguments)
    : certificates_(certificates),
      process_(ServeArguments(certificates, dataFolder, extraArguments), dataFolder + "/account-server.log")
{
}

// A graceful stop waits out the clients' idle keep-alive connections; the tests need no more than
// a moment of it.
AccountServerProcess::~AccountServerProcess() { process_.Stop(std::chrono::milliseconds(500)); }

std::string AccountServerProcess::apiBaseUrl() const { return "https://127.0.0.1:" + std::to_string(port()) + "/api/word-connect"; }

// Each call uses a new client and accepts only a certificate that the test authority vouches for.
// GET drops the body, and any method other than GET or PUT is sent as POST. A reply below 400 must
// be JSON, since parsing an empty body throws too.
nlohmann::json AccountServerProcess::Call(const std::string& method, const std::string& path, const nlohmann::json& body,
                                          const std::string& token) const
{
    httplib::SSLClient client("127.0.0.1", port());
    client.set_ca_cert_path(certificates_.caFile.c_str());
    client.enable_server_certificate_verification(true);
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    const std::string target = "/api/word-connect" + path;
    const httplib::Result result = method == "GET"
        ? client.Get(target.c_str(), headers)
        : (method == "PUT" ? client.Put(target.c_str(), headers, body.dump(), "application/json")
                           : client.Post(target.c_str(), headers, body.dump(), "application/json"));
    // An empty result means that no HTTP response arrived, for instance after a failed connection
    // or handshake; an error status is handled below with the server's own text.
    if (!result)
        throw std::runtime_error("account server: " + method + " " + path + " failed");
    if (result->status >= 400)
        throw std::runtime_error("account server: " + method + " " + path + " answered " + std::to_string(result->status) +
                                 " " + result->body);
    return nlohmann::json::parse(result->body);
}

nlohmann::json AccountServerProcess::Register(const std::string& identifier, const std::string& password,
                                              const std::string& displayName) const
{
    return Call("POST", "/auth/register", {{"identifier", identifier}, {"password", password}, {"displayName", displayName}});
}

}  // namespace TestSupport
