#include "base/log/Console.h"
#include "platform/device/LaunchOptions.h"
#include "platform/graphics/SdlWindow.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>

using namespace Engine;

/// Checks the game's command line by the game's own rules, without the game, and refuses a value that it cannot take
/// in the game's words: `./dev run` asks it before it builds the game. It makes nothing, and leaves the help to the
/// game, which knows its defaults. A windowed run where plainly there is no display is refused too, as the game
/// refuses it.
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
    try {
        if (!options.isHeadless) {
            CheckDesktopDisplay();
        }
    } catch (const std::exception& exception) {
        Base::Console::Error(exception.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
