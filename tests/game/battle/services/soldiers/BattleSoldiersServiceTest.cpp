#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/HB_FxService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

using BattleSoldiersServiceTest = BattleServicesTest;

TEST_F(BattleSoldiersServiceTest, TheWaveIsAnnouncedOnceEverySoldierIsAssembledAndTagged)
{
    Pick("Okoro");
    Pick("Haddad");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    ASSERT_EQ(soldiers.BlueCount(), 2);
    EXPECT_EQ(completedTeams, std::vector<std::string>{"Blue"});
    const Quillon::ArchetypeModule& tags = *soldiers.BlueTeam()[0]->GetModule<Quillon::ArchetypeModule>();
    EXPECT_TRUE(tags.HasTag("BLUE"));
    EXPECT_TRUE(tags.HasTag("WARDENS"));
    EXPECT_TRUE(EnvironmentExtension::GetService<HB_FxService>(*world));
}

TEST_F(BattleSoldiersServiceTest, ASoldierThatCannotBeSpawnedIsNotWaitedFor)
{
    Pick("Okoro");
    Get<BattleModel>().pickedSoldierProgressions.push_back(New<SoldierProgression>());
    Get<BattleModel>().pickedSoldierStats.emplace_back();
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);
    EXPECT_EQ(console.Take("PostAgent should not be null for the soldier 0"), 1);
    // The configuration's own lookups complain of the unknown soldier too.
    EXPECT_GE(console.Take("Enable to find soldier 0"), 1);
    EXPECT_GE(console.Take("Missing soldier configuration for id #0"), 1);
    EXPECT_EQ(Get<BattleSoldiersModel>().BlueCount(), 1);
}

TEST_F(BattleSoldiersServiceTest, TheDisposalTakesTheWorldAndTheSoldiersAway)
{
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    GameAccessor::Dispatch(DisposeBattleCommand());
    RunFrames(2);
    EXPECT_EQ(Get<BattleSoldiersModel>().BlueCount(), 0);
    EXPECT_FALSE(Quillon::EnvironmentManager::Instance().GetEnvironment(0));
    EXPECT_TRUE(world->IsDisposed());
}

} // namespace
} // namespace Testing
