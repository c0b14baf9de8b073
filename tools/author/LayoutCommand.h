#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// layout LEVEL.json [--seed N] [--best-of K] [--debug]: generates a layout from the level's
// dictionary and saves its word vectors and letter grid into the level file.
class LayoutCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
