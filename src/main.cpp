#include "base/log/Console.h"
#include "base/math/Random.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/app/GameTypes.h"
#include "platform/MediaReaders.h"
#include "platform/audio/SpeakerOutput.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopHost.h"
#include "platform/device/Interrupts.h"
#include "platform/web/CurlTransport.h"
#include "platform/window/GameWindow.h"

#include <CLI/CLI.hpp>
#include <random>

using namespace Halberd;

namespace {

struct Options
{
    bool isHeadless = false;
    std::filesystem::path profileFolder;
    std::filesystem::path contentFolder = InstalledContentFolder();
    uint64_t seed = std::random_device()();
    std::string scene = "Entry";
    std::pair<int, int> size{Screen::DEFAULT_SIZE.x, Screen::DEFAULT_SIZE.y};
    std::filesystem::path screenshotFile;
    int frameLimit = std::numeric_limits<int>::max();
};

void DescribeOptions(CLI::App& commandLine, Options& options)
{
    commandLine.add_flag("--headless", options.isHeadless, "No window or sound; runs flat out on a virtual clock");
    commandLine.add_option("--profile", options.profileFolder, "The folder of the player's files")->type_name("DIR");
    commandLine.add_option("--content", options.contentFolder, "The folder of compiled content")->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Makes the random numbers repeat");
    commandLine.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    commandLine.add_option("--frames", options.frameLimit, "Quits after this many frames");
    commandLine.add_option("--size", options.size, "The window's size, such as 1024x768")
        ->delimiter('x')
        ->type_name("WxH");
    commandLine.add_option("--screenshot", options.screenshotFile, "Saves the last frame as PNG")->type_name("FILE");
}

std::unique_ptr<Clock> ChooseClock(const Options& options)
{
    if (options.isHeadless) {
        return std::make_unique<VirtualClock>();
    }
    return std::make_unique<SystemClock>();
}

void SetUpDevice(const Options& options)
{
    Global<DeviceInfo>() = ReadDesktopDevice();
    Global<Random>().Seed(options.seed);

    Application& application = Global<Application>();
    application.profileFolder = options.profileFolder.empty() ? DefaultProfileFolder() : options.profileFolder;
    application.streamingAssetsFolder = options.contentFolder / "StreamingAssets";
    SetGlobal<Preferences>(std::make_unique<Preferences>(application.profileFolder / "preferences.json"));
    SetGlobal<HttpTransport>(CreateCurlTransport());
    if (!options.isHeadless) {
        application.SetHost(std::make_unique<DesktopHost>());
        SetGlobal<AudioOutput>(OpenSpeakers());
    }
}

void SetUpScreen(const Options& options)
{
    Global<Screen>().SetNativeSize({options.size.first, options.size.second});
    if (options.isHeadless) {
        OpenOffscreenDevice();
    } else {
        GameWindow::Open("Halberd");
    }
}

void RunUntilQuit(const Options& options)
{
    Application& application = Global<Application>();
    Interrupts::Catch();
    while (!application.IsQuitRequested() && !Interrupts::WasCaught() && Time::FrameCount() < options.frameLimit) {
        Global<FrameLoop>().RunFrame();
    }
    if (!options.screenshotFile.empty()) {
        Global<RenderSystem>().SaveScreenshot(options.screenshotFile);
    }
    application.NotifyQuit();
}

int Play(const Options& options)
{
    const Runtime runtime(ChooseClock(options));
    InstallMediaReaders();
    SetUpDevice(options);
    SetUpScreen(options);
    RegisterGameTypes(Global<TypeRegistry>());
    Global<AssetLibrary>().MountFolder(options.contentFolder);
    Global<Scenes>().LoadNow(options.scene);
    RunUntilQuit(options);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Options options;
        CLI::App commandLine("Halberd, a tactical squad battle game.");
        DescribeOptions(commandLine, options);
        CLI11_PARSE(commandLine, argc, argv);
        return Play(options);
    } catch (const std::exception& exception) {
        Console::Error(exception.what());
        return EXIT_FAILURE;
    }
}
