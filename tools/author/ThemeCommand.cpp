/*
 * Writes the built-in default theme to stdout as the JSON of a theme file, ready to be redirected
 * into one; any argument is refused.
 */
#include "ThemeCommand.h"

#include "CommandLineError.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/ThemeFile.h"
#include "WordConnect/Runtime/Scripts/DefaultColorTheme.h"

#include <iostream>

namespace Vyn::WordConnect::Author {

int ThemeCommand::Run(const std::vector<std::string>& arguments)
{
    if (!arguments.empty())
        throw CommandLineError("theme takes no arguments");
    std::cout << ThemeFile::ToJson(DefaultColorTheme::Get()) << '\n';
    return 0;
}

}  // namespace Vyn::WordConnect::Author
