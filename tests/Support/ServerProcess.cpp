/*
 * Starts the server binary as a child process, sends its output to a log file, learns the port by
 * polling that file and collects the child with waitpid. The methods share pid_, which is positive
 * while there is a child to collect and -1 afterwards. Signal and WaitForExit need a child that
 * has not been collected yet; Stop and the destructor check this themselves.
 */
#include "Support/ServerProcess.h"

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

extern char** environ;

namespace TestSupport {
namespace {

constexpr std::string_view ListeningLine = "listening on https://127.0.0.1:";

}  // namespace

std::string ServerProcess::BinaryPath() { return std::string(WORDCONNECT_BINARY_DIR) + "/server/korvel-account-server"; }

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
    bool waitForListening)
    : logFile_(logFile)
{
    std::vector<std::string> command{BinaryPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of command, which must stay unchanged until the spawn;
    // the null pointer ends the list.
    std::vector<char*> argv;
    for (auto& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Truncating matters for the port: a listening line left from an earlier run would otherwise
    // be taken for this one's. The close-on-exec flag applies to this descriptor only, not to the
    // copies made for stdout and stderr.
    const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0)
        throw std::runtime_error("cannot open " + logFile_.string());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(log);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + BinaryPath());
    if (waitForListening)
        WaitForPort();
}

ServerProcess::~ServerProcess()
{
    if (pid_ > 0)
        Signal(SIGKILL);
}

std::string ServerProcess::Log() const
{
    std::ifstream file(logFile_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int ServerProcess::Signal(int signal)
{
    kill(pid_, signal);
    return WaitForExit();
}

int ServerProcess::WaitForExit()
{
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once collected, the process number may be given to another process, so it must not be
    // signalled again.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::Stop(std::chrono::milliseconds grace)
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + grace;
    // With WNOHANG, waitpid returns 0 while the child runs. A grace of 500 ms allows about 100
    // polls before SIGKILL.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            Signal(SIGKILL);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
}

void ServerProcess::WaitForPort()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        const std::string log = Log();
        if (const std::size_t at = log.find(ListeningLine); at != std::string::npos) {
            // stoi stops at the first character that is not a digit, so 8443 followed by a line
            // break gives 8443.
            port_ = std::stoi(log.substr(at + ListeningLine.size()));
            return;
        }
        // A child that ended early is collected right here, which saves the rest of the 30
        // seconds; pid_ is cleared so that nothing is signalled below.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ > 0)
        Signal(SIGKILL);  // the constructor throws, so no destructor would
    throw std::runtime_error("korvel-account-server did not start:\n" + Log());
}

}  // namespace TestSupport
