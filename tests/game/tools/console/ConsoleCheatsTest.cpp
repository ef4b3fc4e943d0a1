/*
 * Runs the server and bundle category commands directly, without a console window, and checks
 * their answers and what they leave in the preferences. The server command turns its parameter
 * into an address and stores it as an override for the restart. The category command puts itself
 * in the queue for the next launch and quits. The Server helper turns one run into a single line
 * of text and then empties the preferences, so that the cases do not depend on each other.
 */
#include "game/tools/console/ConsoleCheats.h"
#include "base/text/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/net/client/NetworkService.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;
using namespace Halberd::Pellam;

class ConsoleCheats : public EngineTest
{
protected:
    ConsoleCheats()
    {
        // A port is joined to the first host and a name to the domain. The endpoint is what the
        // command reports when it changes nothing.
        Global<DeploymentSettings>().developmentServerHost = "dev.example";
        Global<DeploymentSettings>().environmentsDomain = "servers.example";
        Global<GameServerEndpoint>() = {"https://now.example/api/", RuntimePlatform::Android};
    }

    /// What "server" said, line by line, and the override it left ("none" when there is none).
    std::string Server(std::string_view parameters)
    {
        // Stored before the run, so that the result shows whether the command has removed it, as a
        // switch of server does.
        Global<Preferences>().SetString("GUID", "kept until a switch");
        const Ref<History> history = New<History>();
        New<SwitchServerCheat>()->Run(parameters, *history);
        std::vector<std::string> lines;
        HistoryRecord record;
        // Goes up from the oldest record until there is none at that index. A record can hold
        // several lines, which are joined by a bar.
        for (int index = history->EarliestIndex(); history->TryGetRecord(index, record); ++index) {
            lines.push_back(Strings::Join(record.text, "|"));
        }
        const Preferences& preferences = Global<Preferences>();
        const std::string key = SwitchServerCheat::NETWORK_SERVICE_ENVIRONMENT_URL_OVERRIDE_KEY;
        // The equals sign tells an override that is stored but empty, as "reset" leaves it, from
        // one that is not there.
        lines.push_back(preferences.HasKey(key) ? "=" + preferences.GetString(key) : "none");
        lines.push_back(preferences.HasKey("GUID") ? "GUID" : "no GUID");
        // Comes after the reading. Otherwise the empty override of "reset" would still be there in
        // the next case, "restart", which expects none.
        Global<Preferences>().DeleteAll();
        return Strings::Join(lines, " / ");
    }
};

TEST_F(ConsoleCheats, ServerSetsItsOverrideFromAPortANameOrAnAddressAndOtherwiseTellsWhereItIs)
{
    // Digits give http on the development host, and a name gives https under the domain with its
    // case kept. A full address is put in lower case. "restart" stores nothing and so keeps the
    // GUID. "qc3" does not count as a name, though "qc-next2" does, and gets the same answer as an
    // empty parameter.
    const std::pair<std::string, std::string> cases[] = {
        {"8080",
         "Setting server url: http://dev.example:8080/api/ / Restarting the app... / =http://dev.example:8080/api/ / "
         "no GUID"},
        {"QC", "Setting server url: https://QC.servers.example/api/ / Restarting the app... / "
               "=https://QC.servers.example/api/ / no GUID"},
        {"qc-next2", "Setting server url: https://qc-next2.servers.example/api/ / Restarting the app... / "
                     "=https://qc-next2.servers.example/api/ / no GUID"},
        {"HTTP://Other.Example:9/API/", "Setting server url: http://other.example:9/api/ / Restarting the app... / "
                                        "=http://other.example:9/api/ / no GUID"},
        {"reset", "Setting server url:  / Restarting the app... / = / no GUID"},
        {"restart", "Restarting the app... / none / GUID"},
        {"", "Platform: Android / Server: https://now.example/api/ / none / GUID"},
        {"qc3", "Platform: Android / Server: https://now.example/api/ / none / GUID"},
    };
    for (const auto& [parameters, expected] : cases) {
        EXPECT_EQ(Server(parameters), expected) << parameters;
    }
    console.Take("[Cheats]");
}

TEST_F(ConsoleCheats, ServerHelpNamesTheDevelopmentServerAndAMissingSettingIsAnErrorThatChangesNothing)
{
    const std::string help = Server("/?");
    EXPECT_TRUE(help.starts_with("server                   prints current server / ")) << help;
    // The host in this line comes from the settings made in the constructor, so the help follows
    // them.
    EXPECT_NE(help.find("server <port>            sets dev.example with port / "), std::string::npos) << help;
    EXPECT_TRUE(help.ends_with("server restart           restarts the app / none / GUID")) << help;

    Global<DeploymentSettings>().developmentServerHost.clear();
    // No line comes before "none", so nothing was said in the history and no restart was
    // announced. The error goes to the log.
    EXPECT_EQ(Server("8080"), "none / GUID");
    EXPECT_EQ(console.Take("names no development server"), 1);
    console.Take("[Cheats]");
}

TEST_F(ConsoleCheats, BundlecatTellsTheCategoryOrKeepsTheChangeForTheNextLaunchAndQuits)
{
    ApplicationModel::SetBundlesCategory("summer");
    const Ref<History> history = New<History>();
    const Ref<ChangeBundleCategoryCheat> cheat = New<ChangeBundleCategoryCheat>();
    // Blanks alone count as no parameter, so the command tells the category and changes nothing.
    cheat->Run("  ", *history);
    HistoryRecord record;
    ASSERT_TRUE(history->TryGetRecord(History::LatestIndex, record));
    EXPECT_EQ(Strings::Join(record.text, "|"), "Current Bundles Category summer");

    // One ^ divides the category from the marker, so a text with two of them is refused before a
    // quit is asked for.
    EXPECT_THROW(cheat->Run("a^b^c", *history), ArgumentError);
    EXPECT_FALSE(Global<Application>().IsQuitRequested());

    cheat->Run("winter ", *history);
    // The parameter is queued as it was typed, with its trailing blank, followed by ^ and the
    // marker.
    EXPECT_EQ(Global<Preferences>().GetString(Prefs::COMMANDS_QUEUE_FOR_NEXT_LUNCH),
              std::string("bundlecat winter ^") + ChangeBundleCategoryCheat::queuedSuffix);
    EXPECT_TRUE(Global<Application>().IsQuitRequested());

    // The text after the ^ is not the marker, so the change is refused and logged. The frames give
    // a late change time to show before the category is read.
    cheat->Run("winter^not the marker", *history);
    RunFrames();
    EXPECT_EQ(ApplicationModel::BundlesCategory(), "summer");
    EXPECT_EQ(console.Take("category wasn't cnanged"), 1);
}

} // namespace
} // namespace Testing
