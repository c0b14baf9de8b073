#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// generate --dictionary FILE [--seed N] [--best-of K] [--debug]: prints the layout of a
// dictionary as one JSON object.
class GenerateCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
