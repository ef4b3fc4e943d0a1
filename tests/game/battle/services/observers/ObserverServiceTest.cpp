/*
 * Follows battle records from the soldiers through the loggers into the log model, and from there
 * into JSON dumps on disk. Spawning a wave or adding a buff makes the loggers file entries under
 * classifiers, which the tests count. The dump tests build on the same fixture, with a temporary
 * profile folder and a fixed clock so that file names can be predicted. Dumps triggered by errors
 * need EnableDumps first and are written when UpdateDumps runs.
 */
#include "game/battle/services/observers/ObserverService.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/files/Files.h"
#include "base/json/Json.h"
#include "engine/device/Application.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/observers/HealthLogger.h"
#include "game/battle/observers/OrderLogger.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "support/TestPaths.h"
#include "support/game/BattleServicesTest.h"

#include <thread>

namespace Testing {
namespace {

/// The observers of a battle whose soldiers the battle's services have spawned.
class ObserverServiceTest : public BattleServicesTest
{
protected:
    // Counts the entries filed under one classifier. An entry can carry several classifiers, so
    // counts for different ones may overlap and should not be added up.
    int Logged(int classifier) { return static_cast<int>(Get<GameLoggerModel>().data.ClassedData(classifier).size()); }

    void AddBuff(const SoldierAgent& soldier) { soldier.GetModule<StatModule>()->AddBuff(1, 0, 1, 0, 10, true, true); }

    ObserverService& observers = Get<ObserverService>();
};

TEST_F(ObserverServiceTest, TheMandatoryLoggersFollowEverySoldierOfTheWorldUntilItGoes)
{
    // Observers are named by their index in the service's list. Index 3 is missing because it
    // belongs to the optional OrderLogger, and a type that is no observer gives -1.
    EXPECT_EQ(observers.runningObserverIndexes(), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(observers.IndexOf<OrderLogger>(), 3);
    EXPECT_EQ(observers.IndexOf<BattleModel>(), -1);

    // The soldiers have to be picked before the wave is spawned, which is when they enter the
    // world and the loggers start to follow them.
    Pick("Okoro");
    Pick("Haddad");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);
    // One configuration record for each of the two soldiers.
    EXPECT_EQ(Logged(LoggerClassifierMask::SOLDIER_CONFIG), 2);

    const Ref<SoldierAgent> okoro = Get<BattleSoldiersModel>().BlueTeam()[0];
    // The count is taken beforehand, since spawning may already have filed buffs. The test then
    // looks at the difference of one.
    const int buffs = Logged(LoggerClassifierMask::ANY_BUFF);
    AddBuff(*okoro);
    EXPECT_EQ(Logged(LoggerClassifierMask::ANY_BUFF), buffs + 1);

    // Once the world is gone, the service waits for the next one.
    GameAccessor::Dispatch(DisposeBattleCommand());
    // The environment is checked only after some frames, which give the disposal time to reach the
    // service.
    RunFrames(2);
    EXPECT_FALSE(observers.environment());
}

TEST_F(ObserverServiceTest, AnOptionalLoggerLeavesNoEntryBehindWhenDetached)
{
    observers.AttachObserver<OrderLogger>();
    // A newly attached observer goes to the end of the running list and is not sorted in by index:
    // the list reads 0, 1, 2, 4, 5, 3.
    EXPECT_EQ(observers.runningObserverIndexes().back(), observers.IndexOf<OrderLogger>());
    // Any record filed under its classifiers goes with it.
    Get<GameLoggerModel>().data.AddEntry(New<BuffLog>(std::vector<int>{LoggerClassifierMask::ORDER_MAIN_TARGET}, 0));

    observers.DetachObserver<OrderLogger>();
    // The record added by hand was not made by the logger, yet it is gone too: detaching clears by
    // classifier and not by who filed the entry.
    EXPECT_EQ(Logged(LoggerClassifierMask::ORDER_MAIN_TARGET), 0);
    EXPECT_EQ(observers.runningObserverIndexes(), (std::vector<int>{0, 1, 2, 4, 5}));

    // A mandatory one stays.
    observers.DetachObserver<HealthLogger>();
    EXPECT_EQ(observers.runningObserverIndexes(), (std::vector<int>{0, 1, 2, 4, 5}));
}

/// The dumps of the battle's log, which the switch turns on. These call what it would run.
class BattleLogDumpTest : public ObserverServiceTest
{
protected:
    BattleLogDumpTest()
    {
        // Dumps go below the profile folder, so pointing it at a temporary one keeps the tests
        // away from real data. The clock's start is moved back by the time that has already run,
        // so start plus elapsed time comes to 9:05.
        Global<Engine::Application>().profileFolder = profile.Path();
        // The local clock reads 9:05.
        TestClock().startUtc = DateTime(2026, 3, 2, 9, 5).ToUniversalTime().AddSeconds(-TestClock().RealTime());
    }

    // A configuration with nothing but a scene name is enough here, as the name is what the dump's
    // file name takes from the battle.
    static void EnterBattle()
    {
        const Ref<BattleConfig> battle = New<BattleConfig>();
        battle->templateSceneName = "Template_01";
        Get<BattleModel>().SetCurrentConfig(battle);
    }

    TemporaryFolder profile;

    // Lists the file names in the debug folder, or nothing while the folder does not exist.
    // Directory iteration has no fixed order, so comparing the list is only sound with at most one
    // file in it.
    static std::vector<std::string> Dumps()
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(ConfigHelper::DebugPath())) {
            for (const auto& file : std::filesystem::directory_iterator(ConfigHelper::DebugPath())) {
                names.push_back(file.path().filename().string());
            }
        }
        return names;
    }
};

TEST_F(BattleLogDumpTest, ADumpIsNamedAfterTheTemplateAndTheTimeAndReadsBack)
{
    Pick("Okoro");
    Pick("Haddad");
    ASSERT_TRUE(SpawnWave());
    // Spawning logs this message as a side effect. It is taken without a count because another
    // test already checks it.
    console.Take("Game mode not handled in battle soldier service");
    AddBuff(*Get<BattleSoldiersModel>().BlueTeam()[0]);
    EnterBattle();

    const std::string path = observers.DumpLogs(ObserverService::COMPLETED_DUMP);
    // Template name, kind of dump, hour and minute, without leading zeros: 9:05 becomes 9_5.
    EXPECT_EQ(path, ConfigHelper::DebugPath() + "Template_01_completed_9_5.json");

    // Every record but the soldiers' configurations, which only name the soldiers.
    const Json dump = Json::Parse(Files::ReadText(path), Json::Syntax::LENIENT);
    const Json::Array& logs = dump.At("logs").AsArray();
    const int configs = Logged(LoggerClassifierMask::SOLDIER_CONFIG);
    // The log model counts configuration records as well, so they are subtracted before the
    // comparison with the file.
    ASSERT_EQ(static_cast<int>(logs.size()), Get<GameLoggerModel>().data.Count() - configs);
    // The buff was the last thing to happen before the dump, so it is the last record in the file.
    const Json& buff = logs.back();
    EXPECT_EQ(buff.At("agentName").AsText(), "TomasOkoro");
    EXPECT_EQ(buff.At("agentTeam").AsText(), "Blue");

    // A second dump in the same minute replaces the first.
    observers.DumpLogs(ObserverService::COMPLETED_DUMP);
    EXPECT_EQ(Dumps(), (std::vector<std::string>{"Template_01_completed_9_5.json"}));
}

TEST_F(BattleLogDumpTest, AnErrorFromAnotherThreadIsDumpedAtTheNextUpdate)
{
    EnterBattle();
    // Has to come before the error, since dumping on errors is off until it is enabled.
    observers.EnableDumps();
    std::thread writer([] { Console::Error("sensor failed"); });
    // The join makes sure that the error has been logged before anything is checked. The empty
    // folder then shows that logging alone writes no file.
    writer.join();
    EXPECT_EQ(console.Take("sensor failed"), 1);
    EXPECT_TRUE(Dumps().empty());

    observers.UpdateDumps();
    EXPECT_EQ(Dumps(), (std::vector<std::string>{"Template_01_catched_errors_9_5.json"}));

    // A warning or an exception dumps nothing.
    Console::Warning("a warning");
    Console::Exception(std::runtime_error("thrown"));
    console.Take("a warning");
    console.Take("thrown");
    // The first dump is removed, so that an empty folder afterwards proves that no new one was
    // written.
    std::filesystem::remove_all(ConfigHelper::DebugPath());
    observers.UpdateDumps();
    EXPECT_TRUE(Dumps().empty());
}

TEST_F(BattleLogDumpTest, OutsideABattleOrWithoutADiskTheDumpSaysSo)
{
    // No battle configuration is set in this test, so NoTemplate stands in for the scene name.
    EXPECT_EQ(observers.DumpLogs(ObserverService::MANUAL_DUMP),
              ConfigHelper::DebugPath() + "NoTemplate_manual_9_5.json");

    // The debug folder is a file: the dump is a warning, not an error that would dump again.
    std::filesystem::remove_all(ConfigHelper::DebugPath());
    // A file with the folder's name keeps the folder from being created. The folder made by the
    // first dump has to be removed before this can be written.
    Files::Write(ConfigHelper::PersistantDataPath() + "Debug", "in the way");
    EXPECT_EQ(observers.DumpLogs(ObserverService::MANUAL_DUMP), "");
    EXPECT_EQ(console.Take("[ObserverService] No dump"), 1);
}

} // namespace
} // namespace Testing
