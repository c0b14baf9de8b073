/*
 * Entry point of the command line tool. main passes the arguments after the program name to
 * Dispatch, which picks a command by the first one and hands it the rest. The command's return
 * value becomes the exit status. A std::exception that gets this far becomes a message on stderr
 * and status 2, which keeps it apart from the 1 of a validate run that found problems.
 */
#include "CommandLineError.h"
#include "DailyCommand.h"
#include "Engine/Core/Log.h"
#include "GenerateCommand.h"
#include "LayoutCommand.h"
#include "ShowCommand.h"
#include "ThemeCommand.h"
#include "ValidateCommand.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Vyn::WordConnect::Author;

constexpr const char* usage =
    "usage: wordconnect-author generate --dictionary FILE [--seed N] [--best-of K] [--debug]"
    " | layout LEVEL.json [--seed N] [--best-of K] [--debug] | validate PATH... | show LEVEL.json | theme"
    " | daily --date YYYY-MM-DD [--assets DIR] [--dictionary]";

int Dispatch(const std::vector<std::string>& arguments)
{
    static const std::map<std::string, std::function<int(const std::vector<std::string>&)>> commands{
        {"generate", GenerateCommand::Run},
        {"layout", LayoutCommand::Run},
        {"validate", ValidateCommand::Run},
        {"show", ShowCommand::Run},
        {"theme", ThemeCommand::Run},
        {"daily", DailyCommand::Run},
    };
    if (arguments.empty())
        throw CommandLineError(usage);
    const auto command = commands.find(arguments.front());
    if (command == commands.end())
        throw CommandLineError("unknown command \"" + arguments.front() + "\"; " + usage);
    // For "show 5.json" the command receives just "5.json". Skipping the first element is valid
    // because an empty list has already thrown above.
    return command->second(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    // The generator's debug lines, as plain lines on stderr.
    Engine::Log::SetSink([](const Engine::LogEntry& entry) { std::fprintf(stderr, "%s\n", entry.message.c_str()); });
    try {
        return Dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wordconnect-author: %s\n", error.what());
        return 2;
    }
}
