/*
 * Parses the command line and runs the game; bad options print the usage and exit with status 2.
 */
#include "App/AppOptions.h"
#include "App/GameApp.h"

#include <iostream>

int main(int argc, char** argv)
{
    App::AppOptions options;
    try {
        // Skips the program name.
        options = App::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const App::AppOptions::Error& error) {
        std::cerr << "wordconnect: " << error.what() << '\n' << App::AppOptions::usage << '\n';
        return 2;
    }
    return App::GameApp(std::move(options)).Run();
}
