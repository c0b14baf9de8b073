#pragma once

namespace Korvel::AccountServer {

// The program's entry: `serve` and `--help`.
class CommandLine {
public:
    // Exit codes: 0 done, 1 the server failed, 2 the command line is wrong.
    static int Run(int argc, char** argv);
};

}  // namespace Korvel::AccountServer
