#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// The built korvel-account-server binary as a child process, its log in a file.
class ServerProcess {
public:
    static std::string BinaryPath();

    // Starts `korvel-account-server <arguments>` and, when `waitForListening`, waits for its
    // start-up line and reads the port from it.
    ServerProcess(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
        bool waitForListening = true);
    // SIGKILL if it still runs.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    std::string Log() const;
    // Sends the signal and returns the exit status as waitpid reports it.
    int Signal(int signal);
    // Waits for the process to end by itself; returns the exit code (-1 when killed).
    int WaitForExit();
    // SIGTERM, then SIGKILL when it has not ended within `grace`.
    void Stop(std::chrono::milliseconds grace);

private:
    void WaitForPort();

    std::filesystem::path logFile_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace TestSupport
