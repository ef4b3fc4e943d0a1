/*
 * Reads the command line into ServerOptions, runs the local server until an interrupt, and turns
 * an exception into a message and a failing exit code. The server lives wholly inside
 * ServeUntilInterrupted, so it is gone by the time main resets the globals.
 */
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Interrupts.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

using namespace GameServer;

namespace {

constexpr int DEFAULT_PORT = 8470;
constexpr int MAX_PORT = 65535;
constexpr std::chrono::milliseconds INTERRUPT_POLL{100};

// The options are bound by reference and written during parsing, so `options` must live until
// then. One that is not given keeps the value it had.
void DescribeOptions(CLI::App& commandLine, ServerOptions& options)
{
    commandLine.add_option("--profile", options.profileFolder, "The folder of the keys and players")
        ->check(CLI::Validator(CheckProfileFolder, ""))
        ->type_name("DIR");
    commandLine.add_option("--content", options.contentFolder, "The folder of compiled content")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    // The default that the help shows is read from `options` here, so the port must be set
    // beforehand.
    commandLine.add_option("--port", options.port, "The port on this machine; 0 takes any free one")
        ->check(CLI::Range(0, MAX_PORT))
        ->capture_default_str();
    commandLine.add_flag("--login-rewards", options.offersLoginRewards, "Offers the daily and lifetime rewards");
}

/// The port is had before the profile, and the profile before anything is written in it, so that a server that
/// cannot serve leaves a new profile unmade and one in use untouched.
void ServeUntilInterrupted(const ServerOptions& options)
{
    // Comes first, so that an interrupt during a slow start is also seen by the loop below.
    Interrupts::Catch();
    HttpListener game(options.port);
    // Held until the function returns. Locals are destroyed in reverse order, so the server ends
    // before the profile is let go.
    const FileLock profile = HoldProfile(options.profileFolder, ProfileUse::SERVER);
    const LocalServer server(options, std::move(game));
    // The flush of std::endl lets a program that reads this through a pipe have the address at
    // once.
    std::cout << "Serving at " << server.Url() << std::endl;
    // An interrupt is noticed at the next poll, so after about 100 ms at most.
    while (!Interrupts::WasCaught()) {
        std::this_thread::sleep_for(INTERRUPT_POLL);
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        ServerOptions options{DefaultProfileFolder(), InstalledContentFolder(), DEFAULT_PORT};
        CLI::App commandLine("Halberd's local game server. Start the game with --server and the address it prints.");
        DescribeOptions(commandLine, options);
        // Returns from main by itself for --help or a bad option, with CLI11's exit code.
        CLI11_PARSE(commandLine, argc, argv);

        ServeUntilInterrupted(options);
        ResetGlobals();
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        Console::Error(exception.what());
        return EXIT_FAILURE;
    }
}
