/*
 * Starts the account server as a child process, learns its port from its log, sends it JSON
 * requests over HTTPS and ends it on destruction. The constructor returns only after WaitForPort
 * has seen the listening line, so the port is set before a call can be made. The child writes both
 * output streams to one log file, which serves port discovery and error messages alike. Register
 * goes through Call, which turns transport failures and error statuses into exceptions.
 */
#include "WebTestSupport/AccountServerProcess.h"

#include <httplib.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace WebTestSupport {
namespace {

// The port is parsed from right behind this text, so it must match the server's wording.
constexpr std::string_view listeningLine = "listening on https://127.0.0.1:";

}  // namespace

std::string AccountServerProcess::BinaryPath() { return std::string(WORDCONNECT_BINARY_DIR) + "/server/korvel-account-server"; }

AccountServerProcess::AccountServerProcess(const TestCertificates& certificates, const std::string& dataFolder)
    : certificates_(certificates)
{
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    std::vector<std::string> arguments{BinaryPath(), "serve", "--listen", "127.0.0.1:0", "--tls-cert",
        certificates.certificateFile, "--tls-key", certificates.keyFile, "--db", "sqlite:" + dataFolder + "/accounts.db",
        "--dev-game-services", "--threads", "8"};
    // These pointers refer into `arguments`, which must stay unchanged until the spawn; the list
    // has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    logFile_ = dataFolder + "/account-server.log";
    // Truncating matters: a listening line left from an earlier run would give a stale port.
    // O_CLOEXEC keeps this descriptor out of the child, while the copies made by dup2 stay open
    // there.
    const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0)
        throw std::runtime_error("account server: no log file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(log);
    if (spawned != 0)
        throw std::runtime_error("account server: could not start " + BinaryPath());
    WaitForPort();
}

std::string AccountServerProcess::Log() const
{
    std::ifstream file(logFile_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The server logs its address once it listens.
void AccountServerProcess::WaitForPort()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        const std::string log = Log();
        if (const size_t at = log.find(listeningLine); at != std::string::npos) {
            // stoi stops at the first non-digit, so text after the port does no harm.
            port_ = std::stoi(log.substr(at + std::string_view(listeningLine).size()));
            return;
        }
        // A child that has already exited ends the wait before the 30 seconds are up.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    // A constructor that throws leaves no object to ask for Log(), so the message carries the
    // text.
    throw std::runtime_error("account server did not start listening:\n" + Log());
}

AccountServerProcess::~AccountServerProcess()
{
    // kill with 0 or a negative id would signal a whole group of processes.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    // A graceful stop waits out the clients' idle keep-alive connections; the tests need no more
    // than a moment of it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // waitpid gives 0 while the child runs, and reaps it once it has exited.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string AccountServerProcess::apiBaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/word-connect"; }

nlohmann::json AccountServerProcess::Call(const std::string& method, const std::string& path, const nlohmann::json& body,
                                          const std::string& token) const
{
    httplib::SSLClient client("127.0.0.1", port_);
    client.set_ca_cert_path(certificates_.caFile.c_str());
    client.enable_server_certificate_verification(true);
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    const std::string target = "/api/word-connect" + path;
    // A GET drops the body; methods other than GET and PUT go out as POST.
    const httplib::Result result = method == "GET"
        ? client.Get(target.c_str(), headers)
        : (method == "PUT" ? client.Put(target.c_str(), headers, body.dump(), "application/json")
                           : client.Post(target.c_str(), headers, body.dump(), "application/json"));
    if (!result)
        throw std::runtime_error("account server: " + method + " " + path + " failed");
    if (result->status >= 400)
        throw std::runtime_error("account server: " + method + " " + path + " answered " + std::to_string(result->status) +
                                 " " + result->body);
    // Throws on a body that is not JSON, an empty one included.
    return nlohmann::json::parse(result->body);
}

nlohmann::json AccountServerProcess::Register(const std::string& identifier, const std::string& password,
                                              const std::string& displayName) const
{
    return Call("POST", "/auth/register", {{"identifier", identifier}, {"password", password}, {"displayName", displayName}});
}

}  // namespace WebTestSupport
