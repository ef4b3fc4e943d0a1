/*
 * Runs the ability nodes of the behaviour trees on sample soldiers and reads the effect off each
 * soldier's AbilityModule. The fixture creates the mana model, sets its auto mode and then arms
 * the runner, me. A test usually brings an ability to a starting state by direct module calls,
 * runs a node by its path and checks the node's result, the ability state, the outputs and the
 * console lines. A second fixture adds a battle log with hand-written entries, for the nodes that
 * choose an ability from its history rather than from its present state.
 */
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/nodes/WaitNodes.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/AbilityModel.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using enum AbilityState;

/// Soldiers of the sample game with their own abilities, "ActiveAbility" and "PassiveAbility", as their configuration
/// gives them.
class AbilityNodesTest : public CombatNodeTest
{
protected:
    AbilityNodesTest()
    {
        // The player's own casts would skip their channel.
        mana.SetAutoMode(true, true);
        // The model behind mana already exists here, because default member initialisers run
        // before the constructor's body.
        abilities = GiveAbilities(*me, "Okoro");
    }

    // The models belong to the Game singleton, which outlives the fixture, so without the reset
    // the next test would start with this one's mana. The reference mana must not be used after
    // this.
    ~AbilityNodesTest() override { Game::Instance().models.Reset(); }

    Ref<AbilityModule> GiveAbilities(Agent& soldier, std::string_view name)
    {
        // The feedback module carries the abilityTargeted event that the aiming test binds to. Its
        // three null arguments are enough for what these tests do with it.
        soldier.AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        const auto module =
            New<AbilityModule>(config.Soldier(name).abilityConfigs, config.constants->abilityModuleById, true, true);
        soldier.AddModule(module);
        return module;
    }

    // Further soldiers go through the same arming as me, so that nodes which take a set find an
    // AbilityModule on each of its members.
    Ref<Agent> SoldierWithAbilities(std::string_view name, std::string_view team)
    {
        const Ref<Agent> soldier = Soldier(name, team);
        GiveAbilities(*soldier, name);
        return soldier;
    }

    // The module is dereferenced without a check, so the agent must have gone through
    // GiveAbilities first.
    static AbilityModule& AbilitiesOf(const Agent& agent) { return *agent.GetModule<AbilityModule>(); }
    static AbilityState ActiveState(const Agent& agent)
    {
        return AbilitiesOf(agent).GetAbilityState(AbilityMode::ACTIVE);
    }
    // Gives the live ability rather than a copy: a test that writes to its config changes what the
    // nodes read afterwards.
    static Ability& Active(const Agent& agent) { return *AbilitiesOf(agent).GetAbilityByMode(AbilityMode::ACTIVE); }

    // Static because it runs as the initialiser of mana, while the fixture is still being built.
    // The model must be created in the Game singleton before the accessor can find it there.
    static AbilityModel& CreateAbilityModel()
    {
        Game::Instance().models.CreateModels(TypesOf<AbilityModel>());
        return *GameAccessor::GetModel<AbilityModel>();
    }

    AbilityModel& mana = CreateAbilityModel();
    Ref<AbilityModule> abilities;
};

// Leads one ability through its whole cycle: COOLINGDOWN, WAITING_FOR_CHANNEL, CHANNELING,
// WAITING_FOR_START, RUNNING and COOLINGDOWN again. Each step relies on the state that the step
// before it left, so the order of the calls matters.
TEST_F(AbilityNodesTest, AnActiveAbilityIsChannelledStartedAndEnded)
{
    abilities->StartAbilitiesCooldowns();
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Force wait channel", {SetOf({me})}));
    EXPECT_EQ(WAITING_FOR_CHANNEL, ActiveState(*me));

    // Read from the configuration, so the test holds for whatever length the sample game sets. It
    // must be above zero, or there would be no half-way point at which the node is still in
    // progress.
    const float channel = Active(*me).config->channelDuration;
    ASSERT_GT(channel, 0);
    // Built once and walked three times, since the node has to carry its wait from one walk to the
    // next.
    Build("Combat/Ability/Channel Ability", {"ActiveAbility"});
    EXPECT_EQ(IN_PROGRESS, Walk());
    EXPECT_EQ(CHANNELING, ActiveState(*me));
    RunSeconds(channel / 2);
    EXPECT_EQ(IN_PROGRESS, Walk());
    // With the half before it, one and a half channels have now passed. For a channel of 2 seconds
    // the node is asked at 1 second, in progress, and at 3 seconds, done, so the size of a time
    // step cannot tip the result.
    RunSeconds(channel);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_EQ(WAITING_FOR_START, ActiveState(*me));

    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Start Ability", {"ActiveAbility"}));
    EXPECT_EQ(RUNNING, ActiveState(*me));
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/End Ability", {"ActiveAbility"}));
    EXPECT_EQ(COOLINGDOWN, ActiveState(*me));

    // An empty name waits, and says which trees run it.
    EXPECT_EQ(IN_PROGRESS, Run("Combat/Ability/End Ability", {""}));
    // The expected text is just a part of the message, here and in the other console checks, so a
    // change to the rest of the line does not break the test.
    EXPECT_EQ(1, console.Take("BT Name cannot be null or empty. "));
}

TEST_F(AbilityNodesTest, AChannelNeedNotBeAwaitedAndAnInterruptedOneIsUndone)
{
    abilities->StartAbilitiesCooldowns();
    abilities->ForceWaitForChannel();
    // The second argument tells the node not to wait: it succeeds at once while the ability is
    // still channelling. Without it the same node stays in progress, as the next case shows.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Channel Ability", {"ActiveAbility", true}));
    EXPECT_EQ(CHANNELING, ActiveState(*me));

    // A channel cut off with its tree is interrupted.
    abilities->StartAbilitiesCooldowns();
    abilities->ForceWaitForChannel();
    EXPECT_EQ(IN_PROGRESS, RunUndoable("Combat/Ability/Channel Ability", {"ActiveAbility"}));
    // Stopping the tree is what triggers the undo, which is why the node was run with RunUndoable
    // and not with Run.
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(INTERRUPTED, ActiveState(*me));

    // The interrupted ability is taken back through its cooldown to a new channel. This time the
    // module is called directly, so no tree is involved in the channel.
    abilities->StartAbilitiesCooldowns();
    abilities->ForceWaitForChannel();
    abilities->ChannelByBTName("ActiveAbility");

    // A started ability cools down again when its tree is stopped.
    RunSeconds(Active(*me).config->channelDuration + 0.1);
    // No node was walked during the wait, so the module itself moved on from CHANNELING. The extra
    // 0.1 seconds put the check clearly past the end of the channel.
    EXPECT_EQ(WAITING_FOR_START, ActiveState(*me));
    RunUndoable("Combat/Ability/Start Ability", {"ActiveAbility"});
    EXPECT_EQ(RUNNING, ActiveState(*me));
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(COOLINGDOWN, ActiveState(*me));
}

TEST_F(AbilityNodesTest, EachAgentWaitsForItsOwnAbilitysDurationOnItsOwnTimer)
{
    const Ref<Agent> mate = SoldierWithAbilities("Kowal", "Blue");
    // Different durations on one shared tree show whose ability is read: if the node kept one
    // duration or one timer for the tree, both agents would finish together.
    Active(*me).config->abilityDuration = 1;
    Active(*mate).config->abilityDuration = 3;
    Build("Combat/Ability/Wait Ability Duration", {"ActiveAbility"});
    // Join lets a second agent walk the tree that Build made for me.
    Join(*mate);
    EXPECT_EQ(IN_PROGRESS, Walk(*me));
    EXPECT_EQ(IN_PROGRESS, Walk(*mate));
    // At 1.5 seconds me has passed its 1 second, while mate is half-way through its 3.
    RunSeconds(1.5);
    EXPECT_EQ(SUCCESS, Walk(*me));
    EXPECT_EQ(IN_PROGRESS, Walk(*mate));

    // The tree starts again a step after it ended, and the timer of me with it.
    Walk(*me);
    EXPECT_EQ(IN_PROGRESS, Walk(*me));
    // The clock now stands at 2.2 seconds. The restarted timer of me has run 0.7 of 1 second and
    // mate's first timer 2.2 of 3, so both still wait.
    RunSeconds(0.7);
    EXPECT_EQ(IN_PROGRESS, Walk(*me));
    EXPECT_EQ(IN_PROGRESS, Walk(*mate));
    // At 3.2 seconds me has 1.7 seconds on its second timer and mate 3.2 on its first, so both are
    // done. Had the restart of me touched mate's timer, mate would still be waiting.
    RunSeconds(1.0);
    EXPECT_EQ(SUCCESS, Walk(*me));
    EXPECT_EQ(SUCCESS, Walk(*mate));
}

TEST_F(AbilityNodesTest, ChargesMoveOnlyCoolingActiveAbilities)
{
    const Ref<Agent> mate = SoldierWithAbilities("Kowal", "Blue");
    abilities->StartAbilitiesCooldowns();
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Current Cooldown"));
    // The starting value is kept because the checks below measure the change from it.
    const float start = Output<float>();

    // The charge is a fraction while the cooldown is read on a scale of 100: adding 0.25 raises it
    // by 25, and removing 0.1 later leaves start + 15. The cooldown of mate was not started, so
    // its ability stays STOPPED.
    Build("Combat/Ability/Add Ability Charge", {SetOf({me, mate}), 0.25f});
    BindSetOutputs(1);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_TRUE(Output<Quillon::AgentSet>()->Agents().empty());
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Current Cooldown"));
    EXPECT_NEAR(start + 25, Output<float>(), 0.01);
    EXPECT_EQ(STOPPED, ActiveState(*mate)) << "not cooling down";

    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Remove Ability Charge", {me, 0.1f}));
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Current Cooldown", {me}));
    EXPECT_NEAR(start + 15, Output<float>(), 0.01);

    // A full charge puts me in the output set, which stayed empty after the quarter charge.
    // Listing mate first makes no difference, as its ability is not cooling down.
    Build("Combat/Ability/Add Ability Charge", {SetOf({mate, me}), 1.0f});
    BindSetOutputs(1);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_THAT(Output<Quillon::AgentSet>()->Agents(), testing::ElementsAre(me));

    EXPECT_EQ(FAILURE, Run("Combat/Ability/Add Ability Charge", {Missing(Quillon::SymbolType::AGENT), 1.0f}));
    EXPECT_EQ(1, console.Take("AddAbilityChargeActionNode param missing or "));
}

TEST_F(AbilityNodesTest, AnInterruptedPauseResumesOnlyItsLatestModules)
{
    const Ref<Agent> mate = SoldierWithAbilities("Kowal", "Blue");
    const Ref<Agent> enemy = SoldierWithAbilities("Adeyemi", "Red");
    // The pause, then a wait of one more step; the tree runs again after it.
    Build("Combat/Ability/Pause Ability Module", {SetOf({mate})});
    // Set by hand because the tree comes from Build. It makes the node take its pause back when
    // the tree is stopped.
    node->interruptActivated = true;
    Quillon::AbstractBTLoader::LoadBTAction<WaitQuilActionNode>("Structure/Quil Wait");
    // The tree receives a clone of the registered wait node, which then gets its own parameter.
    const Ref<Quillon::AbstractBehaviourNode> wait =
        Quillon::Provider<Quillon::ActionBehaviourNode>::Instance().Get("Structure/Quil Wait")->Clone();
    tree->Root()->AddChild(wait);
    wait->dataProxy->parameters.push_back(Argument(1).symbol);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_TRUE(AbilitiesOf(*mate).modulePaused);
    // The target is exchanged while the tree is in its wait, so one and the same node pauses mate
    // in its first run and enemy in its second.
    node->dataProxy->parameters[0] = Argument(SetOf({enemy})).symbol;
    // Until the tree starts again, and the pause with it.
    for (int step = 0; step < 3 && !AbilitiesOf(*enemy).modulePaused; ++step) {
        Walk();
    }
    // The loop gives up after three walks. An assertion that ends the test is right here, since
    // the checks on the undo mean nothing unless the second pause took place.
    ASSERT_TRUE(AbilitiesOf(*enemy).modulePaused);
    EXPECT_TRUE(AbilitiesOf(*mate).modulePaused);

    // The undo covers the modules of the latest run alone: enemy resumes, while mate, paused one
    // run earlier, stays paused.
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(AbilitiesOf(*enemy).modulePaused);
    EXPECT_TRUE(AbilitiesOf(*mate).modulePaused) << "left to a Resume node";
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Resume Ability Module", {mate}));
    EXPECT_FALSE(AbilitiesOf(*mate).modulePaused);

    // Without a parameter the running agent is paused.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Pause Ability Module"));
    EXPECT_TRUE(abilities->modulePaused);

    // A running agent that has lost its body is no target.
    me->actor->sceneObject->Destroy();
    // A frame has to pass for the destruction to take effect before the node looks at its agent.
    RunFrames(1);
    EXPECT_EQ(FAILURE, Run("Combat/Ability/Resume Ability Module"));
    EXPECT_EQ(1, console.Take("Nodes target param was deemed invalid therefore the bt has failed."));
    // Still paused from the step above, which shows that the failed node changed nothing.
    EXPECT_TRUE(abilities->modulePaused);
}

TEST_F(AbilityNodesTest, TheActiveAbilityIsAskedItsTypeAndState)
{
    const AbilityType type = Active(*me).config->type;
    // Without an agent parameter the runner's own ability is asked. The next call names me
    // explicitly and shows that ALL is compared like any other type and does not match everything.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Is active ability type", {Enum(type)}));
    EXPECT_EQ(FAILURE, Run("Combat/Ability/Is active ability type", {Enum(AbilityType::ALL), me}));

    const Ref<Agent> mate = SoldierWithAbilities("Kowal", "Blue");
    abilities->StartAbilitiesCooldowns();
    Build("AgentSet/Filter/[ActiveAbilityState]", {SetOf({me, mate}), Enum(COOLINGDOWN)});
    // The first output takes the agents in the asked state and the second takes the rest. The
    // cooldown of mate was not started, so it lands in the second.
    BindSetOutputs(2);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_THAT(Output<Quillon::AgentSet>(0)->Agents(), testing::ElementsAre(me));
    EXPECT_THAT(Output<Quillon::AgentSet>(1)->Agents(), testing::ElementsAre(mate));
}

TEST_F(AbilityNodesTest, OnlyLivingTargetsAreToldThatTheyAreAimedAt)
{
    const Ref<Agent> enemy = SoldierWithAbilities("Adeyemi", "Red");
    const Ref<Agent> corpse = SoldierWithAbilities("Kowal", "Red");
    // The corpse keeps its modules and gets a handler like enemy, so its absence from the result
    // is the node's doing and not the setup's.
    corpse->GetModule<HealthModule>()->Kill();
    std::vector<std::pair<Agent*, Agent*>> aimed;
    for (const Ref<Agent>& target : {enemy, corpse}) {
        target->GetModule<FeedbackModule>()->abilityTargeted.Bind(
            {target.Get(), [&aimed, target](Agent& caster, const AbilityConfig& ability) {
                 EXPECT_EQ(AbilityMode::ACTIVE, ability.mode);
                 aimed.emplace_back(&caster, target.Get());
             }});
    }
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Set ability target", {SetOf({enemy, corpse})}));
    // Each pair holds the caster first and the target second.
    EXPECT_THAT(aimed, testing::ElementsAre(std::pair(me.Get(), enemy.Get())));
}

TEST_F(AbilityNodesTest, ManaGoesToTheOwnOrTheOtherTeam)
{
    // A maximum of 10 leaves room for both amounts, 2 and 3.
    mana.maxMana = 10;
    // The flag picks the side as seen from the runner: true is the own team, which for the Blue
    // soldier me is the player's mana, and false is the other one.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Add Mana", {2.0f, true}));
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Add Mana", {3.0f, false}));
    EXPECT_FLOAT_EQ(2, mana.playerMana);
    EXPECT_FLOAT_EQ(3, mana.enemyMana);
}

/// The battle's history of Red's abilities, oldest first.
class AbilityHistoryNodesTest : public AbilityNodesTest
{
protected:
    AbilityHistoryNodesTest() { StartBattleContext(); }

    // Writes an entry without touching the ability itself. History and present state can therefore
    // differ, and the tests below depend on that.
    void Log(const Agent& source, AbilityState state, std::string_view btName = "ActiveAbility")
    {
        // Every team name other than "Blue" is filed as Red.
        const int side = source.teamName == "Blue" ? LoggerClassifierMask::BLUE : LoggerClassifierMask::RED;
        // The entry is filed twice, under abilities in general and under the abilities of its
        // side, so a query can ask for either.
        const auto log = New<AbilityLog>(
            std::vector{LoggerClassifierMask::ABILITY, side | LoggerClassifierMask::ABILITY}, source.id);
        log->btName = btName;
        log->state = state;
        battleLog->data.AddEntry(log);
    }

    /// Red soldiers whose active ability is channelling.
    Ref<Agent> Channelling(std::string_view name)
    {
        // Brings the ability to CHANNELING through the module and writes no log entry; a test adds
        // the entries it wants with Log.
        const Ref<Agent> soldier = SoldierWithAbilities(name, "Red");
        AbilitiesOf(*soldier).StartAbilitiesCooldowns();
        AbilitiesOf(*soldier).ForceWaitForChannel();
        AbilitiesOf(*soldier).ChannelByBTName("ActiveAbility");
        return soldier;
    }
};

TEST_F(AbilityHistoryNodesTest, TheNewestChannelOfTheEnemyIsCancelled)
{
    const Ref<Agent> adeyemi = Channelling("Adeyemi");
    const Ref<Agent> kowal = Channelling("Kowal");
    Log(*adeyemi, CHANNELING);
    Log(*kowal, CHANNELING);
    Log(*kowal, RUNNING);
    // The flag chooses the other team. With false the runner me reads Blue, for which nothing was
    // logged.
    EXPECT_EQ(FAILURE, Run("Combat/Ability/Cancel last channelling ability", {false})) << "Blue has no history";

    // Searched from the newest entry back: kowal RUNNING is passed over, and kowal CHANNELING is
    // the hit. The search ends there, so adeyemi keeps channelling.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Cancel last channelling ability", {true}));
    EXPECT_EQ(CHANNELING, ActiveState(*adeyemi));
    EXPECT_EQ(COOLINGDOWN, ActiveState(*kowal)) << "the newest channel, behind an entry in another state";
}

TEST_F(AbilityHistoryNodesTest, OnlyTheNewestEntryOfEachSoldierCountsForTheTeamsCancel)
{
    const Ref<Agent> adeyemi = Channelling("Adeyemi");
    const Ref<Agent> kowal = Channelling("Kowal");
    Log(*adeyemi, CHANNELING);
    Log(*kowal, CHANNELING);
    Log(*adeyemi, WAITING_FOR_START);
    // The newest entry of adeyemi is WAITING_FOR_START, which hides the older CHANNELING one even
    // though the ability is in fact still channelling. The newest of kowal is CHANNELING, so that
    // one is cancelled.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Cancel target team channelling ability", {true}));
    EXPECT_EQ(CHANNELING, ActiveState(*adeyemi));
    EXPECT_EQ(COOLINGDOWN, ActiveState(*kowal));

    Log(*kowal, RUNNING);
    // Now neither soldier's newest entry is CHANNELING, so there is nothing to cancel and the node
    // fails.
    EXPECT_EQ(FAILURE, Run("Combat/Ability/Cancel target team channelling ability", {true}));
}

TEST_F(AbilityHistoryNodesTest, TheLastEntryOfALivingSoldierInAStateIsFound)
{
    const Ref<Agent> adeyemi = Channelling("Adeyemi");
    const Ref<Agent> kowal = Channelling("Kowal");
    Log(*kowal, RUNNING);
    Log(*adeyemi, RUNNING);
    Log(*kowal, CHANNELING);
    Log(*kowal, RUNNING, "PassiveAbility");
    adeyemi->GetModule<HealthModule>()->Kill();

    // From the newest entry back: the passive RUNNING is skipped, CHANNELING is another state,
    // RUNNING of adeyemi belongs to a dead soldier, and the oldest entry, RUNNING of kowal, is the
    // answer.
    EXPECT_EQ(SUCCESS, Run("Combat/Ability/Get last ability historic", {true, Enum(RUNNING)}));
    EXPECT_EQ(kowal, Output<Agent>(0)) << "a dead soldier is skipped, and a passive ability";
    EXPECT_EQ("ActiveAbility", Output<std::string>(1));

    EXPECT_EQ(FAILURE, Run("Combat/Ability/Get last ability historic", {true, Enum(INTERRUPTED)}));
}

} // namespace Halberd
