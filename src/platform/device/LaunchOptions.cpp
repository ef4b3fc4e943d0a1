#include "platform/device/LaunchOptions.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/loop/Clock.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/web/Url.h"
#include "platform/device/DesktopDevice.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

/// "1024x768", from the smallest window to the largest picture that can be drawn. Throws the command line's own error,
/// naming `option`, for any other, before anything is made at that size.
Vector2Int ReadScreenSize(const std::string& option, const std::string& text)
{
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const std::optional<int> width = sides.size() == 2 ? Numbers::TryParse<int>(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? Numbers::TryParse<int>(sides[1]) : std::nullopt;
    const Vector2Int smallest = Screen::MINIMUM_WINDOW_SIZE;
    const Vector2Int largest{Bitmap::MAX_SIDE, Bitmap::MAX_SIDE};
    if (!width || !height || *width < smallest.x || *height < smallest.y || *width > largest.x || *height > largest.y) {
        throw CLI::ValidationError(option, fmt::format("'{}' is not a size from {}x{} to {}x{}, such as 1024x768", text,
                                                       smallest.x, smallest.y, largest.x, largest.y));
    }
    return {*width, *height};
}

/// Empty for a whole number that 64 bits hold, or what is wrong with it. The command line's own conversion would take
/// -1 for the largest.
std::string CheckSeed(const std::string& text)
{
    if (Numbers::TryParse<uint64_t>(text)) {
        return {};
    }
    return fmt::format("'{}' is not a whole number from 0 to {}", text, std::numeric_limits<uint64_t>::max());
}

/// Empty for an address such as "http://127.0.0.1:8470/", or what is wrong with it.
std::string CheckServerUrl(const std::string& text)
{
    const Url url = Url::Parse(text);
    if (url.IsAbsolute() && (url.scheme == "http" || url.scheme == "https")) {
        return {};
    }
    return fmt::format("'{}' is not the address of a game server, such as http://127.0.0.1:8470/", text);
}

/// Empty for a file that the last frame can be saved in, or what is wrong with it: a folder, or a file in a folder that
/// may not be written. The picture's missing folders are made as it is saved, in the nearest one that exists.
std::string CheckScreenshotFile(const std::string& text)
{
    const std::filesystem::path file = std::filesystem::absolute(text);
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return fmt::format("{} is a folder, not a file", text);
    }
    std::filesystem::path folder = file.parent_path();
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return fmt::format("{} is in {}, which is a file, not a folder", text, folder.string());
    }
    if (access(folder.c_str(), W_OK) != 0) {
        return fmt::format("{} cannot be saved: the folder {} may not be written ({})", text, folder.string(),
                           std::generic_category().message(errno));
    }
    return {};
}

} // namespace

LaunchOptions::LaunchOptions()
    : contentFolder(InstalledContentFolder()), size(Screen::DEFAULT_SIZE), startUtc(VirtualClock().startUtc)
{
}

void DescribeLaunchOptions(CLI::App& commandLine, LaunchOptions& options)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    commandLine.add_flag("--headless", options.isHeadless, "No window or sound; runs flat out on a virtual clock");
    commandLine.add_option("--script", options.scriptFile, "Plays a script, and fails if it does")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    commandLine.add_option("--profile", options.profileFolder, "The folder of the player's files")
        ->check(CLI::Validator(CheckProfileFolder, ""))
        ->type_name("DIR");
    commandLine.add_option("--content", options.contentFolder, "The folder of compiled content")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    commandLine.add_flag("--unbundled", options.isUnbundled, "Treats all content as built in, and downloads none");
    commandLine.add_flag("--simulate-notch", options.isNotchSimulated,
                         "Keeps the interface inside a safe area inset on every side, as a notched screen would");
    commandLine.add_flag("--debug-overlay", options.isDebugOverlayShown,
                         "Shows the frame rate, the memory in use and the build over the game");
    commandLine.add_option("--server", options.serverUrl, "Uses this game server, not one of its own")
        ->check(CLI::Validator(CheckServerUrl, ""))
        ->type_name("URL");
    commandLine.add_option("--seed", options.seed, "Makes the random numbers repeat")
        ->check(CLI::Validator(CheckSeed, ""))
        ->type_name("N");
    commandLine.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    commandLine.add_option("--frames", options.frameLimit, "Quits after this many frames")
        ->check(CLI::Range(1, MOST).description(""))
        ->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ReadScreenSize("--size", text); },
            "The window's size, such as 1024x768")
        ->type_name("WxH");
    commandLine
        .add_option_function<std::vector<std::string>>(
            "--shapes",
            [&options](const std::vector<std::string>& texts) {
                for (const std::string& text : texts) {
                    options.shapes.push_back(ReadScreenSize("--shapes", text));
                }
            },
            "The screen sizes of a play's pictures at every shape")
        ->type_name("WxH");
    commandLine.add_option("--screenshot", options.screenshotFile, "Saves the last frame as PNG")
        ->check(CLI::Validator(CheckScreenshotFile, ""))
        ->type_name("FILE");
    commandLine.add_option("--notification", options.launchNotification, "Opens the game from this notification")
        ->check(CLI::Range(1, MOST).description(""))
        ->type_name("ID");
}

} // namespace Engine
