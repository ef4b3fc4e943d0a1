#pragma once

#include "base/math/Vector.h"
#include "base/time/DateTime.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace Engine {

/// What the game's command line asks of a launch. The game reads it, and `halberd-options` checks it before the game
/// is built, with the same rules, so that a wrong value is refused in the same words.
struct LaunchOptions
{
    static constexpr char TITLE[] = "Halberd, a tactical squad battle game.";

    bool isHeadless = false;
    bool isUnbundled = false;
    bool isNotchSimulated = false;
    bool isDebugOverlayShown = false;
    std::filesystem::path profileFolder;
    std::filesystem::path contentFolder;
    std::string serverUrl;
    std::optional<uint64_t> seed;
    /// The game's own start scene unless one is named.
    std::string scene;
    Vector2Int size;
    std::filesystem::path screenshotFile;
    std::filesystem::path scriptFile;
    /// Those that a play's pictures at every shape are taken at, whatever the play says.
    std::vector<Vector2Int> shapes;
    /// Of the virtual clock.
    DateTime startUtc;
    int frameLimit = std::numeric_limits<int>::max();
    /// The delivered notification that the game was opened from.
    std::optional<int> launchNotification;

    /// The defaults of the desktop game, with the compiled content beside the program.
    LaunchOptions();
};

/// Each option, with the checks that refuse a value it cannot take before anything is made.
void DescribeLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

} // namespace Engine
