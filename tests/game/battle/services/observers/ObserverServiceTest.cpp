#include "game/battle/services/observers/ObserverService.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/observers/HealthLogger.h"
#include "game/battle/observers/OrderLogger.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

/// The observers of a battle whose soldiers the battle's services have spawned.
class ObserverServiceTest : public BattleServicesTest
{
protected:
    int Logged(int classifier) { return static_cast<int>(Get<GameLoggerModel>().data.ClassedData(classifier).size()); }

    void AddBuff(const SoldierAgent& soldier) { soldier.GetModule<StatModule>()->AddBuff(1, 0, 1, 0, 10, true, true); }

    ObserverService& observers = Get<ObserverService>();
};

TEST_F(ObserverServiceTest, TheMandatoryLoggersFollowEverySoldierOfTheWorldUntilItGoes)
{
    EXPECT_EQ(observers.runningObserverIndexes(), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(observers.IndexOf<OrderLogger>(), 3);
    EXPECT_EQ(observers.IndexOf<BattleModel>(), -1);

    Pick("Okoro");
    Pick("Haddad");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);
    EXPECT_EQ(Logged(LoggerClassifierMask::SOLDIER_CONFIG), 2);

    const Ref<SoldierAgent> okoro = Get<BattleSoldiersModel>().BlueTeam()[0];
    const int buffs = Logged(LoggerClassifierMask::ANY_BUFF);
    AddBuff(*okoro);
    EXPECT_EQ(Logged(LoggerClassifierMask::ANY_BUFF), buffs + 1);

    // Once the world is gone, the service waits for the next one.
    GameAccessor::Dispatch(DisposeBattleCommand());
    RunFrames(2);
    EXPECT_FALSE(observers.environment());
}

TEST_F(ObserverServiceTest, AnOptionalLoggerLeavesNoEntryBehindWhenDetached)
{
    observers.AttachObserver<OrderLogger>();
    EXPECT_EQ(observers.runningObserverIndexes().back(), observers.IndexOf<OrderLogger>());
    // Any record filed under its classifiers goes with it.
    Get<GameLoggerModel>().data.AddEntry(New<BuffLog>(std::vector<int>{LoggerClassifierMask::ORDER_MAIN_TARGET}, 0));

    observers.DetachObserver<OrderLogger>();
    EXPECT_EQ(Logged(LoggerClassifierMask::ORDER_MAIN_TARGET), 0);
    EXPECT_EQ(observers.runningObserverIndexes(), (std::vector<int>{0, 1, 2, 4, 5}));

    // A mandatory one stays.
    observers.DetachObserver<HealthLogger>();
    EXPECT_EQ(observers.runningObserverIndexes(), (std::vector<int>{0, 1, 2, 4, 5}));
}

} // namespace
} // namespace Testing
