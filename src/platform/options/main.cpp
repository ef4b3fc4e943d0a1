#include "platform/device/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

using namespace Engine;

/// Checks the game's command line by the game's own rules, without the game, and refuses a value that it cannot take
/// in the game's words: `./dev run` asks it before it builds the game. It makes nothing, and leaves the help to the
/// game, which knows its defaults.
int main(int argc, char** argv)
{
    LaunchOptions options;
    CLI::App commandLine(LaunchOptions::TITLE);
    DescribeLaunchOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success&) {
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    }
    return EXIT_SUCCESS;
}
