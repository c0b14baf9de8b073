#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// validate PATH...: checks level files and the level files directly inside folders; one line per
// problem naming file and level, exit status 1 when there is any.
class ValidateCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
