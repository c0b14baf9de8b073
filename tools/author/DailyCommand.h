#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// daily --date YYYY-MM-DD [--assets DIR] [--dictionary]: prints the daily puzzle of that day as a
// level file (with --dictionary, its dictionary file), byte for byte as the game and the account
// server build it from the word list and the clue bank of the assets folder (default: the one
// the game would use beside this program).
class DailyCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
