#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/math/Random.h"
#include "base/text/Strings.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/bundles/PackedContent.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/TextFitCheck.h"
#include "engine/ui/text/TextLookCheck.h"
#include "engine/ui/text/TextOverlapCheck.h"
#include "game/app/GameScriptWords.h"
#include "game/app/GameTypes.h"
#include "game/app/SamplePresets.h"
#include "game/bundles/BundleSettings.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/wiring/extensions/NotchDetectionContextExtension.h"
#include "platform/MediaReaders.h"
#include "platform/attribution/LoopbackAttributionSdk.h"
#include "platform/audio/SpeakerOutput.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopHost.h"
#include "platform/device/FileCrashReporter.h"
#include "platform/device/InstallationKey.h"
#include "platform/device/Interrupts.h"
#include "platform/device/LaunchOptions.h"
#include "platform/graphics/SdlWindow.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/LibnotifyDisplay.h"
#include "platform/notifications/NotificationScriptWords.h"
#include "platform/notifications/RecordingDisplay.h"
#include "platform/online/DesktopToolkitPlugin.h"
#include "platform/online/LocalOnlineServices.h"
#include "platform/online/LoopbackGameServices.h"
#include "platform/store/LoopbackPlatformStore.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/RecordingWebView.h"
#include "platform/web/WebKitView.h"
#include "platform/web/WebViewScriptWords.h"
#include "platform/window/GameWindow.h"
#include "platform/window/OffscreenWindow.h"
#include "server/Deployment.h"
#include "server/EmbeddedServer.h"
#include "server/ServerScriptWords.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <future>
#include <random>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

using namespace Halberd;

namespace {

std::unique_ptr<Clock> ChooseClock(const LaunchOptions& options)
{
    if (options.isHeadless) {
        auto clock = std::make_unique<VirtualClock>();
        clock->startUtc = options.startUtc;
        return clock;
    }
    return std::make_unique<SystemClock>();
}

std::filesystem::path ProfileFolder(const LaunchOptions& options)
{
    return options.profileFolder.empty() ? DefaultProfileFolder() : options.profileFolder;
}

void SetUpDevice(const LaunchOptions& options)
{
    Global<DeviceInfo>() = ReadDesktopDevice();
    Global<Random>().Seed(options.seed.value_or(std::random_device()()));

    Application& application = Global<Application>();
    application.isDebugOverlayShown = options.isDebugOverlayShown;
    application.profileFolder = ProfileFolder(options);
    application.streamingAssetsFolder = PackedContent(options.contentFolder).streamingAssetsFolder;
    SetGlobal<Preferences>(std::make_unique<Preferences>(application.profileFolder / "preferences.json"));
    auto crashReporter = std::make_unique<FileCrashReporter>(application.profileFolder / "CrashReports" / "report.log");
#if !__has_feature(address_sanitizer)
    // The sanitizers report a bad address themselves, in more detail.
    crashReporter->ReportCrashes();
#endif
    SetGlobal<CrashReporter>(std::move(crashReporter));
    if (!options.isHeadless) {
        application.SetHost(std::make_unique<DesktopHost>());
        SetGlobal<AudioOutput>(OpenSpeakers());
    }
}

void SetUpScreen(const LaunchOptions& options, std::future<SdlWindow> offscreenWindow)
{
    Global<Screen>().SetNativeSize(options.size);
    if (options.isHeadless) {
        OpenOffscreenDevice(std::move(offscreenWindow));
    } else {
        GameWindow::Open("Halberd");
    }
}

/// Content that was never packed, such as a test's, is built in whole.
bool IsUnbundled(const LaunchOptions& options)
{
    return options.isUnbundled || !exists(PackedContent(options.contentFolder).folder);
}

std::filesystem::path BuiltInFolder(const LaunchOptions& options)
{
    return IsUnbundled(options) ? options.contentFolder : PackedContent(options.contentFolder).builtInFolder;
}

void MountContent(const LaunchOptions& options)
{
    Global<BundleSettings>().isContentUnbundled = IsUnbundled(options);
    Global<AssetLibrary>().MountFolder(BuiltInFolder(options));
}

/// The scenes of a folder of compiled content, as a scene is found by its file's name.
std::vector<std::string> ScenesIn(const std::filesystem::path& folder)
{
    constexpr std::string_view EXTENSION = ".scene";
    std::vector<std::string> scenes;
    for (const std::string& file : Files::ListFiles(folder)) {
        const std::string name = std::filesystem::path(file).filename().string();
        if (name.ends_with(EXTENSION)) {
            scenes.push_back(name.substr(0, name.size() - EXTENSION.size()));
        }
    }
    std::ranges::sort(scenes);
    scenes.erase(std::ranges::unique(scenes).begin(), scenes.end());
    return scenes;
}

/// The scenes that a launch can start in: those built into the content. No bundle is loaded yet at the start.
std::vector<std::string> StartScenes(const LaunchOptions& options)
{
    return ScenesIn(BuiltInFolder(options));
}

/// Before anything is made, the profile included. A folder that holds no compiled content, such as that of the
/// sources, has no scene at all; a scene that the content lacks is named with those that it has. The sandbox works on
/// content built in whole alone, and a scene of a bundle is not there before the game has started, so both ask for
/// --unbundled.
void CheckStartScene(const LaunchOptions& options)
{
    if (!IsUnbundled(options) && options.scene == SceneHelper::SANDBOX_SCENE_NAME) {
        throw InvalidOperationError(fmt::format("The scene '{}' works on content built in whole alone: start it with "
                                                "--unbundled",
                                                options.scene));
    }
    const std::vector<std::string> scenes = StartScenes(options);
    if (!IsUnbundled(options) && !Contains(scenes, options.scene) &&
        Contains(ScenesIn(options.contentFolder), options.scene)) {
        throw InvalidOperationError(fmt::format("The scene '{}' lies in a bundle, which the game loads only once it "
                                                "has started: start in it with --unbundled, which builds all the "
                                                "content in",
                                                options.scene));
    }
    if (scenes.empty()) {
        throw InvalidOperationError(fmt::format("The content in {} has no scene: --content takes a folder that "
                                                "halberd-content compiled",
                                                options.contentFolder.string()));
    }
    if (!Contains(scenes, options.scene)) {
        throw InvalidOperationError(fmt::format("The content in {} has no scene '{}' to start in; its scenes are {}",
                                                options.contentFolder.string(), options.scene,
                                                Strings::Join(scenes, ", ")));
    }
}

/// Before anything is made, the profile included, which a window that cannot open would come after.
void CheckDisplay(const LaunchOptions& options)
{
    if (!options.isHeadless) {
        CheckDesktopDisplay();
    }
}

// Content without tables, such as the engine's showcase, is no game and needs no server.
bool HasEmbeddedServer(const LaunchOptions& options)
{
    return options.serverUrl.empty() && exists(options.contentFolder / "JSON");
}

/// Keeps other games off the profile for as long as the locks live, and other servers too where the game has one of
/// its own. Taken before anything is written in the profile.
std::vector<FileLock> HoldProfileFolder(const LaunchOptions& options)
{
    std::vector<FileLock> locks;
    locks.push_back(HoldProfile(ProfileFolder(options), ProfileUse::GAME));
    if (HasEmbeddedServer(options)) {
        locks.push_back(HoldProfile(ProfileFolder(options), ProfileUse::SERVER));
    }
    return locks;
}

/// A play starts from an empty profile of its own. Its locks stay, so that no other run of the play starts meanwhile.
void EmptyHeldProfile(const std::filesystem::path& profileFolder)
{
    const std::filesystem::path locks[] = {ProfileLockFile(profileFolder, ProfileUse::GAME),
                                           ProfileLockFile(profileFolder, ProfileUse::SERVER)};
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(profileFolder)) {
        if (std::ranges::find(locks, entry.path()) == std::end(locks)) {
            remove_all(entry.path());
        }
    }
}

void SetUpServer(const LaunchOptions& options)
{
    const std::filesystem::path& profileFolder = Global<Application>().profileFolder;
    if (HasEmbeddedServer(options)) {
        // A scripted play meets the hub as it always was, with no calendar of rewards in the way.
        const bool offersLoginRewards = options.scriptFile.empty();
        GameServer::EmbeddedServer::Start({.profileFolder = profileFolder,
                                           .contentFolder = options.contentFolder,
                                           .offersLoginRewards = offersLoginRewards},
                                          CreateCurlTransport());
        GameServer::AddServerScriptWords();
        return;
    }
    SetGlobal<HttpTransport>(CreateCurlTransport());
    if (!options.serverUrl.empty()) {
        GameServer::Deployment(profileFolder).ConfigureGame(options.serverUrl);
    }
}

DesktopArea GameWindowArea()
{
    const SdlWindow& window = Global<GameWindow>().Window();
    const Vector2Int size = window.Size();
    return {.position = window.Position(),
            .size = size,
            .pixelsPerUnit = static_cast<float>(window.PixelSize().x) / static_cast<float>(std::max(size.x, 1))};
}

/// A window shows pages as they are meant to be seen, and keeps what their sites store in the profile. A run without
/// one has the recording view.
void SetUpWebViews(const LaunchOptions& options)
{
    if (options.isHeadless || !WebKitViews::IsAvailable()) {
        SetGlobal<WebViews>(std::make_unique<RecordingWebViews>());
        return;
    }
    SetGlobal<WebViews>(
        std::make_unique<WebKitViews>(&GameWindowArea, Global<Application>().profileFolder / "WebView"));
}

/// The desktop's own back ends of the platform's outside services. They need the addresses of the installation, so
/// they come after the server.
void SetUpPlatformServices(const LaunchOptions& options)
{
    const std::filesystem::path& profileFolder = Global<Application>().profileFolder;
    auto notifications = std::make_unique<DesktopNotifications>(
        profileFolder / "Notifications",
        std::make_unique<RecordingDisplay>(profileFolder / "Notifications" / "refused"),
        Global<DeploymentSettings>().pushServiceUrl);
    if (options.launchNotification) {
        notifications->MarkLaunchedFrom(*options.launchNotification);
    }
    SetGlobal<INotifications>(std::move(notifications));
    SetGlobal<GameServices>(
        std::make_unique<LoopbackGameServices>(Global<DeploymentSettings>().platformServiceUrl,
                                               ReadInstallationKey(profileFolder / "GameServices" / "installation")));
    const std::filesystem::path attributionKey = Global<Application>().profileFolder / "Attribution" / "installation";
    SetGlobal<AttributionSdk>(std::make_unique<LoopbackAttributionSdk>(
        Global<DeploymentSettings>().attributionServiceUrl, ReadInstallationKey(attributionKey)));
    SetGlobal<PlatformStore>(std::make_unique<LoopbackPlatformStore>(
        Global<DeploymentSettings>().storeServiceUrl, ReadInstallationKey(profileFolder / "Store" / "installation")));
    SetUpWebViews(options);
    SetGlobal<OnlineServices>(std::make_unique<LocalOnlineServices>(profileFolder / "OnlineServices",
                                                                    Global<DeploymentSettings>().collectorUrl));
    const DeviceInfo& device = Global<DeviceInfo>();
    SetGlobal<QorvmobileToolkitPlugin>(
        std::make_unique<DesktopToolkitPlugin>(profileFolder / "Toolkit", device.uniqueId, device.country,
                                               "Halberd (" + device.operatingSystem + "; " + device.model + ")"));
    Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
}

void RunUntilQuit(const LaunchOptions& options)
{
    const Application& application = Global<Application>();
    Interrupts::Catch();
    while (!application.IsQuitRequested() && !Interrupts::WasCaught() && Time::FrameCount() < options.frameLimit) {
        Global<FrameLoop>().RunFrame();
    }
}

/// One life of the game, whose frames `run` runs.
void Launch(const LaunchOptions& options, FunctionRef<void()> run)
{
    const Runtime runtime(ChooseClock(options));
    // A first launch's key pair is the longest of its work, and is needed a few frames in.
    if (HasEmbeddedServer(options) || !options.serverUrl.empty()) {
        GameServer::Deployment::StartMakingKeys(ProfileFolder(options));
    }
    InstallMediaReaders();
    SetUpDevice(options);
    RegisterGameTypes(Global<TypeRegistry>());
    // The server's thread reads its rules from the content's folder, not the mounted content, and begins meanwhile.
    SetUpServer(options);
    // The window's thread holds the program loader's lock for as long as it loads the graphics driver, some 50 ms, and
    // no other thread can open a library or start a thread meanwhile: it starts once the server has opened the HTTP
    // library and started its threads. The device waits for the window only when it is first used.
    std::future<SdlWindow> offscreenWindow;
    if (options.isHeadless) {
        offscreenWindow = OpenOffscreenWindowInBackground();
        Global<TextFitCheck>();
        Global<TextOverlapCheck>();
        Global<TextLookCheck>();
    }
    MountContent(options);
    SetUpPlatformServices(options);
    SetUpScreen(options, std::move(offscreenWindow));
    ApplySamplePresets();
    NotchDetectionContextExtension::IS_NOTCH_SIMULATION_ENABLED = options.isNotchSimulated;
    AddGameScriptWords();
    AddNotificationScriptWords();
    AddWebViewScriptWords();
    Pellam::EnableDebugConsole();
    // CheckStartScene has seen that the content holds it.
    Global<Scenes>().LoadNow(options.scene);
    run();
    // No frame runs after the last to send or hear a request, so the server closes beside the rest of the quit.
    if (auto* server = FindGlobal<GameServer::EmbeddedServer>()) {
        server->Close();
    }
    if (!options.screenshotFile.empty()) {
        Global<RenderSystem>().SaveScreenshot(options.screenshotFile);
    }
    Global<Application>().NotifyQuit();
}

void PlayScript(LaunchOptions options)
{
    Script script = Script::Read(options.scriptFile);
    const std::filesystem::path buildFolder = InstalledContentFolder().parent_path();
    // Under another seed than its own, or with a notch that it does not simulate itself, a play has its own pictures
    // and profile, so that the runs of one play go on at once.
    const bool isOwnSeed = options.seed.value_or(script.seed) == script.seed;
    const bool isNotchedRun = options.isNotchSimulated && !script.isNotchSimulated;
    const std::string outputName = options.scriptFile.stem().string() +
                                   (isOwnSeed ? "" : fmt::format("-seed-{}", *options.seed)) +
                                   (isNotchedRun ? "-notched" : "");
    const std::filesystem::path outputFolder = buildFolder / "played" / outputName;
    script.seed = options.seed.value_or(script.seed);
    options.seed = script.seed;
    if (!script.scene.empty()) {
        options.scene = script.scene;
    }
    if (!script.content.empty()) {
        options.contentFolder = buildFolder / script.content;
    }
    options.isUnbundled = options.isUnbundled || script.isUnbundled;
    options.isNotchSimulated = options.isNotchSimulated || script.isNotchSimulated;
    const bool isProfileOfThePlay = options.profileFolder.empty();
    if (isProfileOfThePlay) {
        options.profileFolder = outputFolder / "profile";
    }
    CheckDisplay(options);
    CheckStartScene(options);
    std::vector<FileLock> profileLocks = HoldProfileFolder(options);
    if (isProfileOfThePlay) {
        EmptyHeldProfile(options.profileFolder);
    }

    ScriptPlayer player(script, outputFolder);
    player.givenShapes = options.shapes;
    if (isNotchedRun && options.shapes.empty()) {
        player.givenShapes = script.notchedShapes;
    }
    do {
        options.startUtc = player.RelaunchTime().value_or(options.startUtc);
        Launch(options, [&] { player.Play(); });
        // The next launch must not draw the same identifiers again, and starts at the size that the play gave the
        // screen, not at the command line's.
        ++*options.seed;
        options.size = player.ScreenSize();
    } while (player.RelaunchTime());
    player.Finish();
    // A play that passed keeps only the pictures taken under its own seed, which are there to be looked at; one that
    // failed keeps all it left, its profile among it, to be looked into.
    profileLocks.clear();
    if (!isOwnSeed) {
        std::filesystem::remove_all(outputFolder);
    } else if (isProfileOfThePlay) {
        std::filesystem::remove_all(options.profileFolder);
        // Goes only if empty, as that of a play that took no pictures is.
        std::error_code keptWithPictures;
        std::filesystem::remove(outputFolder, keptWithPictures);
    }
}

/// The archive library turns the date of each file of a bundle into a time through the C library, which looks at the
/// system's time zone file again at each such call while TZ is unset: some 1,700 times in a warm launch, on the threads
/// that open the bundles, each under the C library's one lock of the zone. Named in TZ, the same file is read once, and
/// a zone that the player sets is kept. Before any thread starts, as the environment is not guarded.
void ReadTheTimeZoneOnce()
{
    constexpr int KEEPS_ANY_SET = 0;
    setenv("TZ", ":/etc/localtime", KEEPS_ANY_SET);
}

/// Ends the process once the game has closed and flushed all that holds data, as each life's runtime does as it ends.
/// The statics' destructors and the libraries' exit handlers that would run next only free memory that the system
/// takes back at once, the type descriptors' among it, which took milliseconds one by one.
[[noreturn]] void EndProcess(int status)
{
    std::fflush(nullptr);
#if __has_feature(address_sanitizer)
    // The leak checker would run among the exit handlers. Everything of the game is freed by now, so it sees all.
    __lsan_do_leak_check();
#endif
    _exit(status);
}

} // namespace

int main(int argc, char** argv)
{
#if !__has_feature(address_sanitizer)
    // The sanitizers report a bad address themselves, in more detail.
    ReportFatalSignals();
#endif
    ReadTheTimeZoneOnce();
    QuietenSpeakers();
    try {
        LaunchOptions options;
        options.scene = SceneHelper::GAME_SCENE_NAME;
        CLI::App commandLine(LaunchOptions::TITLE);
        DescribeLaunchOptions(commandLine, options);
        CLI11_PARSE(commandLine, argc, argv);
        // A server of its own keeps the real time and refuses requests signed far from it, so a headless run that uses
        // one starts its virtual clock now.
        if (!options.serverUrl.empty()) {
            options.startUtc = SystemClock().UtcNow();
        }
        if (options.scriptFile.empty()) {
            CheckDisplay(options);
            CheckStartScene(options);
            const std::vector<FileLock> profileLocks = HoldProfileFolder(options);
            Launch(options, [&] { RunUntilQuit(options); });
        } else {
            PlayScript(options);
        }
        EndProcess(EXIT_SUCCESS);
    } catch (const std::exception& exception) {
        Console::Error(exception.what());
        EndProcess(EXIT_FAILURE);
    }
}
