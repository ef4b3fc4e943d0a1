#include "base/files/FileLock.h"
#include "base/files/Files.h"
#include "platform/device/DesktopDevice.h"
#include "support/Eventually.h"
#include "support/TestPaths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Base;
using namespace Engine;
using testing::HasSubstr;

class CommandLineTest : public testing::Test
{
protected:
    /// Runs one of the built programs in the temporary folder, `environment` set before it. True when it succeeds.
    bool Run(std::string_view program, std::string_view arguments, std::string_view environment = "")
    {
        const std::string command = fmt::format("cd '{}' && {} '{}' {} >log 2>&1", folder.Path().string(), environment,
                                                (BuildPath("bin") / program).string(), arguments);
        return std::system(command.c_str()) == 0;
    }

    std::string Log() const { return Files::Read(folder / "log"); }

    /// Starts one of the built programs in the temporary folder beside the test, its output in `log`.
    pid_t Start(std::string_view program, std::string_view arguments, std::string_view log)
    {
        const std::string command = fmt::format("cd '{}' && exec '{}' {} >{} 2>&1", folder.Path().string(),
                                                (BuildPath("bin") / program).string(), arguments, log);
        const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
        pid_t process = 0;
        EXPECT_EQ(posix_spawn(&process, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        return process;
    }

    /// Compiles `sources`, as the build does, with the catalogue that the build wrote.
    bool Compile()
    {
        const std::string catalogue = BuildPath("ai-catalogue.json").string();
        return Run("halberd-content", fmt::format("sources --output content --ai-catalogue '{}'", catalogue));
    }

    TemporaryFolder folder;
};

TEST_F(CommandLineTest, GamePlaysACompiledSceneAndNamesAMissingOne)
{
    Files::Write(folder / "sources/Scenes/Yard.scene.yaml", "/Gate:\n");
    ASSERT_TRUE(Compile()) << Log();

    EXPECT_TRUE(Run("halberd", "--headless --content content --profile me --frames 3 --scene Yard")) << Log();
    EXPECT_TRUE(Run("halberd", "--headless --content content --profile me --frames 1 --scene Yard --size 568x320"))
        << Log();
    // Neither makes the profile that it names.
    EXPECT_FALSE(Run("halberd", "--headless --content content --profile new --frames 3 --scene Moat"));
    EXPECT_THAT(Log(),
                HasSubstr("error: The content in content has no scene 'Moat' to start in; its scenes are Yard\n"));
    // The sources are no compiled content.
    EXPECT_FALSE(Run("halberd", "--headless --content sources --profile new --frames 3 --scene Yard"));
    EXPECT_THAT(Log(), HasSubstr("error: The content in sources has no scene: --content takes a folder that "
                                 "halberd-content compiled"));
    EXPECT_FALSE(exists(folder / "new"));
}

// The sandbox, and a scene of a bundle, need the game's content built in whole: each is refused before the profile is
// made, naming the option that asks for it, and starts with it.
TEST_F(CommandLineTest, SceneThatNeedsAllTheContentBuiltInAsksForUnbundled)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Sandbox", "error: The scene 'Sandbox' works on content built in whole alone: start it with --unbundled\n"},
        {"SoldierPortraitCapture", "error: The scene 'SoldierPortraitCapture' lies in a bundle, which the game loads "
                                   "only once it has started: start in it with --unbundled, which builds all the "
                                   "content in\n"},
    };
    for (const auto& [scene, message] : cases) {
        EXPECT_FALSE(Run("halberd", fmt::format("--headless --profile me --frames 3 --scene {}", scene))) << scene;
        EXPECT_EQ(Log(), message);
        EXPECT_FALSE(exists(folder / "me")) << scene;
        EXPECT_TRUE(Run("halberd", fmt::format("--headless --profile me --frames 3 --scene {} --unbundled", scene)))
            << Log();
        std::filesystem::remove_all(folder / "me");
    }
}

// Each is refused before the program makes anything, even the profile's folder, and the message names the option and
// what it takes. The check that ./dev run makes before it builds the game refuses the game's in the same words.
TEST_F(CommandLineTest, ValueThatAnOptionCannotTakeIsRefusedByName)
{
    struct Case
    {
        std::string_view program;
        std::string_view arguments;
        std::string_view message;
    };
    const Case cases[] = {
        {"halberd", "--size abc --frames 3",
         "--size: 'abc' is not a size from 568x320 to 16384x16384, such as 1024x768"},
        {"halberd", "--size 0x0", "--size: '0x0' is not a size from 568x320"},
        {"halberd", "--size 100x-5", "--size: '100x-5' is not"},
        {"halberd", "--size 567x320", "--size: '567x320' is not"},
        {"halberd", "--size 1024x319", "--size: '1024x319' is not"},
        {"halberd", "--size 16385x768", "--size: '16385x768' is not"},
        {"halberd", "--size 99999x99999", "--size: '99999x99999' is not"},
        {"halberd", "--size 1024x768x2", "--size: '1024x768x2' is not"},
        {"halberd", "--size 1024", "--size: '1024' is not"},
        {"halberd", "--shapes 1920x1080 100x100", "--shapes: '100x100' is not a size from 568x320 to 16384x16384"},
        {"halberd", "--frames 0", "--frames: Value 0 not in range 1 to 2147483647"},
        {"halberd", "--frames abc", "--frames: Value abc not in range 1 to"},
        {"halberd", "--seed -1", "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {"halberd", "--notification 0", "--notification: Value 0 not in range 1 to"},
        {"halberd", "--content missing", "--content: Directory does not exist: missing"},
        {"halberd", "--script missing.play", "--script: File does not exist: missing.play"},
        {"halberd", "--server foo",
         "--server: 'foo' is not the address of a game server, such as http://127.0.0.1:8470/"},
        {"halberd", "--server ftp://127.0.0.1/", "--server: 'ftp://127.0.0.1/' is not the address of a game server"},
        {"halberd-server", "--port 65536", "--port: Value 65536 not in range 0 to 65535"},
        {"halberd-server", "--port -1", "--port: Value -1 not in range 0 to 65535"},
        {"halberd-server", "--content missing", "--content: Directory does not exist: missing"},
        {"halberd", "--profile log", "--profile: log is a file, not a folder"},
        {"halberd-server", "--profile log", "--profile: log is a file, not a folder"},
        {"halberd", "--screenshot .", "--screenshot: . is a folder, not a file"},
        {"halberd", "--screenshot log/last.png", "--screenshot: log/last.png is in "},
    };
    for (const Case& wrong : cases) {
        EXPECT_FALSE(Run(wrong.program, fmt::format("--profile me {}", wrong.arguments))) << wrong.arguments;
        EXPECT_THAT(Log(), HasSubstr(wrong.message)) << wrong.arguments;
        if (wrong.program == "halberd") {
            EXPECT_FALSE(Run("halberd-options", fmt::format("--profile me {}", wrong.arguments))) << wrong.arguments;
            EXPECT_THAT(Log(), HasSubstr(wrong.message)) << wrong.arguments;
        }
        EXPECT_FALSE(exists(folder / "me")) << wrong.arguments;
    }
    EXPECT_TRUE(Run("halberd-options",
                    "--headless --profile me --size 1024x768 --frames 3 --seed 7 --server http://127.0.0.1:1/"))
        << Log();
}

/// The number of a display of this machine's loopback address, whose port nothing listens on.
int SilentDisplayOfAHost()
{
    constexpr int FIRST_DISPLAY_PORT = 6000;
    for (;;) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {.sin_family = AF_INET, .sin_port = 0};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(probe, reinterpret_cast<const sockaddr*>(&address), size), 0);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        if (const int port = ntohs(address.sin_port); port >= FIRST_DISPLAY_PORT) {
            return port - FIRST_DISPLAY_PORT;
        }
    }
}

// Where no display is named, no X server answers on the one that is, whether of this machine's socket or of a host,
// as a remote shell's whose server has gone, or no Wayland compositor answers where no X display is named, the game
// and a play in its window say so before they make anything, the profile included, and the check that ./dev run makes
// before it builds the game says so in the same words. Nothing but the game's own word comes first, such as the error
// of a desktop's library that was not there to try.
TEST_F(CommandLineTest, GameWithoutADisplaySaysSoAloneAndMakesNothing)
{
    // Far above the numbers that Xvfb chooses, which are the lowest free.
    const std::string silentDisplay = ":64999";
    ASSERT_FALSE(exists(std::filesystem::path("/tmp/.X11-unix/X64999")));
    const int hostDisplay = SilentDisplayOfAHost();
    Files::Write(folder / "idle.play", "wait 1\n");
    const std::string withoutWayland = "env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET";
    const std::string waylandOnly = fmt::format("env -u DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR='{}' "
                                                "WAYLAND_DISPLAY=wayland-57",
                                                folder.Path().string());
    const std::pair<std::string, std::string> cases[] = {
        {withoutWayland + " -u DISPLAY", "(DISPLAY names none)"},
        {withoutWayland + " DISPLAY=" + silentDisplay, "(no X server answers on " + silentDisplay + ")"},
        {fmt::format("{} DISPLAY=127.0.0.1:{}", withoutWayland, hostDisplay),
         fmt::format("(no X server answers on 127.0.0.1:{})", hostDisplay)},
        {fmt::format("{} DISPLAY=localhost:{}.0", withoutWayland, hostDisplay),
         fmt::format("(no X server answers on localhost:{}.0)", hostDisplay)},
        {waylandOnly,
         fmt::format("(no Wayland compositor answers at {}; DISPLAY names none)", (folder / "wayland-57").string())},
    };
    for (const auto& [environment, why] : cases) {
        for (const std::string_view program : {"halberd", "halberd-options"}) {
            for (const std::string_view launch : {"--frames 1", "--script idle.play"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", environment, program, launch));
                EXPECT_FALSE(Run(program, fmt::format("--profile me {}", launch), environment));
                EXPECT_EQ(Log(), fmt::format("error: There is no display to open a window on {}. Use --headless to "
                                             "run without one.\n",
                                             why));
                EXPECT_FALSE(exists(folder / "me"));
            }
        }
    }

    // Once a compositor answers there, the Wayland display is one to open a window on.
    const int compositor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {.sun_family = AF_UNIX};
    (folder / "wayland-57").string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(compositor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(compositor, 1), 0);
    EXPECT_TRUE(Run("halberd-options", "--profile me --frames 1", waylandOnly)) << Log();
    close(compositor);
}

// On a display of its own whose X server refuses it, as another's would, the game says so before it makes anything; on
// one that goes while it plays, it says so and stops with a failure, never with a crash. The display goes at a moment
// of the game's first seconds, whichever: a game that had not reached it yet says that there is none, as it must too.
TEST_F(CommandLineTest, GameWhoseDisplayRefusesItOrGoesSaysSoAndStops)
{
    Files::Write(folder / "sources/Scenes/Yard.scene.yaml", "/Gate:\n");
    ASSERT_TRUE(Compile()) << Log();
    const std::string onItsOwnDisplay = fmt::format("'{}' --", SourcePath("tools/virtual-display").string());
    const std::string play = "--content content --profile me --scene Yard";

    EXPECT_FALSE(Run("halberd", play + " --frames 3", onItsOwnDisplay + " env XAUTHORITY=/dev/null"));
    EXPECT_THAT(Log(), testing::ContainsRegex("error: The X server of the display :[0-9]+ answered, but refused the "
                                              "game for want of the display's key \\(XAUTHORITY names /dev/null,"));
    EXPECT_FALSE(exists(folder / "me"));

    Files::Write(folder / "gone.sh", "\"$@\" & game=$!\n"
                                     "sleep 2\n"
                                     "kill $VIRTUAL_DISPLAY_SERVER\n"
                                     "wait $game\n"
                                     "echo \"ended with $?\"\n");
    EXPECT_TRUE(Run("halberd", play + " --frames 100000", onItsOwnDisplay + " sh gone.sh")) << Log();
    EXPECT_THAT(Log(), testing::ContainsRegex("error: (The display :[0-9]+ has gone: its X server closed the game's "
                                              "connection|There is no display to open a window on \\(no X server "
                                              "answers on :[0-9]+)"));
    EXPECT_THAT(Log(), HasSubstr("ended with 1\n"));
}

// On a full disk the server's database says why it failed, as the preferences do, rather than the database library's
// "disk I/O error" alone. A full disk of the test's own is a small memory disk, which only root may mount.
TEST_F(CommandLineTest, ProfileOnAFullDiskSaysThatTheDiskIsFull)
{
    const std::string ownMounts = "unshare --mount --propagation private";
    if (geteuid() != 0 || std::system((ownMounts + " true").c_str()) != 0) {
        GTEST_SKIP() << "a disk of the test's own needs root";
    }
    ASSERT_TRUE(Run("halberd", "--headless --profile me --frames 200")) << Log();
    std::filesystem::create_directories(folder / "full");
    Files::Write(folder / "full.sh", "mount -t tmpfs -o size=4m tmpfs full\n"
                                     "cp -r me full/me\n"
                                     "dd if=/dev/zero of=full/filler bs=4k 2>/dev/null\n"
                                     "exec \"$@\"\n");
    Run("halberd", "--headless --profile full/me --frames 300", ownMounts + " sh full.sh");
    EXPECT_THAT(Log(), testing::ContainsRegex("The server's database of players failed: [^\n]* \\(No space left on "
                                              "device\\)\n"));
}

TEST_F(CommandLineTest, ContentToolNamesASourceFolderThatIsMissing)
{
    EXPECT_FALSE(Compile());
    EXPECT_THAT(Log(), HasSubstr("roots: Directory does not exist: sources"));
}

// A second server on the same port says so, and leaves its new profile unmade.
TEST_F(CommandLineTest, ServerNamesAPortInUseAndMakesNoProfile)
{
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<const sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);

    EXPECT_FALSE(Run("halberd-server", fmt::format("--port {} --profile me", port)));
    EXPECT_THAT(Log(), HasSubstr(fmt::format("Port {} is already in use by another program", port)));
    EXPECT_FALSE(exists(folder / "me"));
    close(taken);
}

TEST_F(CommandLineTest, MistakeInContentFailsTheTool)
{
    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  BoxCollider:\nMoat:\n");
    EXPECT_FALSE(Compile());
    EXPECT_THAT(Log(), HasSubstr("sources/Yard.scene.yaml:3:1: error: "));
}

// The tool knows none of the game's rules or screens, so an unknown component is found by the check that does.
TEST_F(CommandLineTest, UnknownComponentFailsTheCheckOfTheWholeGame)
{
    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  Hinje:\n");
    ASSERT_TRUE(Compile()) << Log();
    EXPECT_FALSE(Run("halberd-content-check", "check sources --output content"));
    EXPECT_THAT(Log(), HasSubstr("sources/Yard.scene.yaml:2:3: error: "));

    Files::Write(folder / "sources/Yard.scene.yaml", "/Gate:\n  BoxCollider:\n");
    ASSERT_TRUE(Compile()) << Log();
    EXPECT_TRUE(Run("halberd-content-check", "check sources --output content")) << Log();
}

/// Stops a program that runs until it is stopped, long after one that ends by itself would have.
constexpr std::string_view SERVES_NO_LONGER = "timeout 300";

/// The profile's files, each with its size, with the locks left out.
std::vector<std::string> ListingOf(const std::filesystem::path& profile)
{
    std::vector<std::string> listing;
    for (const std::string& file : Files::ListFiles(profile)) {
        if (!file.ends_with(".lock")) {
            listing.push_back(fmt::format("{} {}", file, std::filesystem::file_size(profile / file)));
        }
    }
    return listing;
}

// As another game or server would, the test holds the profile: each program says so, names the profile and stops,
// having written nothing in it. A game that plays against a server of its own shares the profile with it.
TEST_F(CommandLineTest, ProfileInUseStopsTheProgramBeforeItWritesAnything)
{
    struct Case
    {
        ProfileUse held;
        std::string_view program;
        std::string_view arguments;
        std::string_view message;
    };
    const Case cases[] = {
        {ProfileUse::GAME, "halberd", "--headless --frames 3", "error: The profile me is in use by another game; "},
        {ProfileUse::SERVER, "halberd", "--headless --frames 3",
         "error: The profile me is in use by another game server, which keeps its players there"},
        {ProfileUse::SERVER, "halberd-server", "--port 0",
         "error: The profile me is in use by another game server, which keeps its players there"},
    };
    Files::Write(folder / "me/preferences.json", "{}");
    for (const Case& held : cases) {
        const FileLock lock = *FileLock::TryTake(ProfileLockFile(folder / "me", held.held));
        // A server that took the profile would serve until stopped.
        EXPECT_FALSE(Run(held.program, fmt::format("--profile me {}", held.arguments), SERVES_NO_LONGER))
            << held.arguments;
        EXPECT_THAT(Log(), HasSubstr(held.message)) << held.arguments;
        EXPECT_THAT(ListingOf(folder / "me"), testing::ElementsAre("preferences.json 2")) << held.arguments;
    }
}

// A second game on the profile of a running one, or a server, stops; once the first is killed, its locks count no
// more and the next starts on its profile.
TEST_F(CommandLineTest, SecondGameOnAProfileStopsUntilTheFirstIsKilled)
{
    const pid_t first = Start("halberd", "--headless --profile me", "first.log");
    // The game holds the profile before it writes anything in it.
    int status = 0;
    bool hasEnded = false;
    ASSERT_TRUE(Eventually([&] {
        hasEnded = waitpid(first, &status, WNOHANG) != 0;
        return hasEnded || exists(folder / "me/preferences.json");
    }));
    ASSERT_FALSE(hasEnded) << Files::Read(folder / "first.log");
    EXPECT_FALSE(FileLock::TryTake(ProfileLockFile(folder / "me", ProfileUse::GAME)));
    EXPECT_FALSE(FileLock::TryTake(ProfileLockFile(folder / "me", ProfileUse::SERVER)));

    EXPECT_FALSE(Run("halberd", "--headless --profile me --frames 3"));
    EXPECT_THAT(Log(), HasSubstr("error: The profile me is in use by another game; "));
    EXPECT_FALSE(Run("halberd-server", "--port 0 --profile me", SERVES_NO_LONGER));
    EXPECT_THAT(Log(), HasSubstr("error: The profile me is in use by another game server"));

    ASSERT_EQ(kill(first, SIGKILL), 0);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(Run("halberd", "--headless --profile me --frames 3")) << Log();
}

} // namespace
} // namespace Testing
