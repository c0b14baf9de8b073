#pragma once

#include <string>

namespace TestSupport {

// Runs a command line through the shell and collects what it prints (stdout and stderr).
class ShellCommand {
public:
    struct Result {
        int exitCode = -1;
        std::string output;
    };

    ShellCommand() = delete;

    static Result Run(const std::string& command);
    // `text` as one shell word.
    static std::string Quoted(const std::string& text);
};

}  // namespace TestSupport
