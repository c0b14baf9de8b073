#pragma once

#include "TempFolder.h"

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

inline std::string Quoted(const std::string& argument)
{
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the built wordconnect-author in a process of its own with these arguments; its output goes
// through files in `folder`.
inline ToolRun Author(const TempFolder& folder, const std::vector<std::string>& arguments)
{
    std::string command = Quoted(std::string(WORDCONNECT_BINARY_DIR) + "/tools/author/wordconnect-author");
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    command += " > " + Quoted((folder.Path() / "stdout").string()) + " 2> " + Quoted((folder.Path() / "stderr").string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("stdout"), folder.Read("stderr")};
}

}  // namespace Vyn::WordConnect::Testing
