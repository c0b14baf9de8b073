/*
 * Turns the program's arguments into an exit code. Help is looked for first, then the command,
 * then its options, and only a fully parsed set of options reaches ServeCommand. Mistakes on the
 * command line print the reason and the usage text to standard error, while failures of the
 * running server go to the log.
 */
#include "AccountServer/App/CommandLine.h"

#include "AccountServer/App/ServeCommand.h"
#include "AccountServer/App/ServerOptions.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::AccountServer {
namespace {

constexpr int UsageExit = 2;
constexpr int FailureExit = 1;

bool AsksForHelp(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
}

int UsageError(const std::string& reason)
{
    std::fprintf(stderr, "korvel-account-server: %s\n\n%s", reason.c_str(), ServerOptions::Usage().c_str());
    return UsageExit;
}

}  // namespace

int CommandLine::Run(int argc, char** argv)
{
    // Skips the program name; the min keeps the range valid when argc is 0.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // Help wins wherever it stands, so "serve --help" prints the usage even though --listen is
    // absent.
    if (AsksForHelp(arguments)) {
        std::fputs(ServerOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (arguments.empty())
        return UsageError("no command given");
    if (arguments.front() != "serve")
        return UsageError("unknown command " + arguments.front());
    ServerOptions options;
    try {
        options = ServerOptions::Parse(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    } catch (const std::invalid_argument& error) {
        return UsageError(error.what());
    }
    // A separate try, so that an invalid_argument thrown while serving exits with 1 and not as a
    // usage error with 2.
    try {
        return ServeCommand::Run(options);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("korvel-account-server: ") + error.what());
        return FailureExit;
    }
}

}  // namespace Korvel::AccountServer
