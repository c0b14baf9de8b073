#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// validate PATH...: checks level files and the level files directly inside folders; one line per
// problem naming file and level, exit status 1 when there is any; a warning line for each answer
// that is not an answer word (A) of the word list, which does not change the exit status.
class ValidateCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
