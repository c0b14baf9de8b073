#pragma once

#include "Support/ShellCommand.h"
#include "Support/TempFolder.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace Vyn::WordConnect::Testing {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the built wordconnect-author in a process of its own with these arguments; its output goes
// through files in `folder`.
inline ToolRun Author(const TestSupport::TempFolder& folder, const std::vector<std::string>& arguments)
{
    using TestSupport::ShellCommand;
    std::string command = ShellCommand::Quoted(std::string(WORDCONNECT_BINARY_DIR) + "/tools/author/wordconnect-author");
    for (const std::string& argument : arguments)
        command += " " + ShellCommand::Quoted(argument);
    command += " > " + ShellCommand::Quoted((folder / "stdout").string()) + " 2> "
        + ShellCommand::Quoted((folder / "stderr").string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("stdout"), folder.Read("stderr")};
}

}  // namespace Vyn::WordConnect::Testing
