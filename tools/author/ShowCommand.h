#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// show LEVEL.json: the level's grid in text, its wheel letters, its maximum score and its bonus
// words (from Words/vi-words.json of the level's assets folder).
class ShowCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
