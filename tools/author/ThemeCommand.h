#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// theme: the game's built-in default theme (the one of a level that names none), as a theme file.
class ThemeCommand {
public:
    static int Run(const std::vector<std::string>& arguments);
};

}  // namespace Vyn::WordConnect::Author
