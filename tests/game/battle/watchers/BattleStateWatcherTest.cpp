/*
 * Checks that soldiers are tagged when the battle enters the state named in their archetype. The
 * battle model is taken from a context built by the fixture, and the tests switch its state
 * directly.
 */
#include "game/battle/watchers/BattleStateWatcher.h"
#include "WatcherTest.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/IBattleState.h"
#include "game/data/bridge/TesselBridge.h"
#include "support/game/BattleNodeTest.h"
#include "support/game/FixedBattleState.h"

namespace Halberd {
namespace {

using Quillon::Agent;

using FixedState = Testing::FixedBattleState;

} // namespace

/// Soldiers of the archetype "Fighter", tagged "FIGHT" when the battle runs, in a battle's context.
class BattleStateWatcherTest : public WatcherTest
{
protected:
    BattleStateWatcherTest()
    {
        // The context must be fully set up before the battle model is asked for.
        context = New<Testing::BattleNodeContext>();
        context->Setup();
        context->ContextInitializationComplete();
        battle = GetTesselModel<BattleModel>(nullptr);
        MountArchetype("Fighter", "watchers: {battleStateWatcher: {TagName: FIGHT, BattleState: BATTLE_RUNNING}}\n"
                                  "rules: {Wait: , Fight: {when: FIGHT, priority: 5}}");
    }

    // Runs before the members are destroyed, so the two fixed states still exist while the context
    // is torn down.
    ~BattleStateWatcherTest() override { context->Destroy(); }

    Ref<Testing::BattleNodeContext> context;
    Handle<BattleModel> battle;
    FixedState running{BattleStateType::BATTLE_RUNNING};
    FixedState endWave{BattleStateType::END_WAVE};
};

TEST_F(BattleStateWatcherTest, TheFirstSoldierOfARunningBattleIsTaggedAtOnceAndTheOthersAtTheNextStart)
{
    // The battle is already running when Okoro is born, so no change of state will announce it to
    // him.
    battle->ChangeBattleState(running);
    const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .archetype = "Fighter"});
    EXPECT_EQ(RuleOf(*okoro), "Fight");
    // Kowal also arrives in a running battle but is not tagged; he has to wait for the next entry
    // into that state.
    const Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .archetype = "Fighter"});
    EXPECT_EQ(RuleOf(*kowal), "Wait");

    // Removed by hand, so that Wait after the change shows that END_WAVE does not set the tag.
    RemoveTag(*okoro, "FIGHT");
    battle->ChangeBattleState(endWave);
    EXPECT_EQ(RuleOf(*okoro), "Wait");
    battle->ChangeBattleState(running);
    EXPECT_EQ(RuleOf(*okoro), "Fight");
    EXPECT_EQ(RuleOf(*kowal), "Fight");
}

TEST_F(BattleStateWatcherTest, AStateThatTheBattleDoesNotKnowIsRefused)
{
    // State names are case-sensitive. Mounting the archetype is expected to pass; the refusal
    // comes when a soldier is spawned with it.
    MountArchetype("Lost", "watchers: {battleStateWatcher: {TagName: FIGHT, BattleState: battle_running}}\n"
                           "rules: {Wait: }");
    EXPECT_ANY_THROW(SpawnSoldier({.name = "Okoro", .archetype = "Lost"}));
}

} // namespace Halberd
