/*
 * Takes soldiers' abilities through their states: cooldown, queue, channel, start, run and back to
 * cooldown. Spawn builds an agent with the modules that the abilities answer to, and Listen turns
 * the ability module's signals into words, so that a test can check both the state and the order
 * of events. Mana lives in one shared model with separate amounts for the player and the enemy;
 * Red draws on the enemy's and Blue on the player's. Time passes only through RunSeconds, which
 * the tests use to stop just short of a limit and then cross it.
 */
#include "game/battle/modules/AbilityModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/StatType.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "support/ai/BehaviourTest.h"
#include "support/game/SampleConfig.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;
using testing::ElementsAre;
using enum AbilityState;

// An action that does not finish by itself. A rule that runs it stays current for as long as its
// tag is set, which lets the tests decide when the rule ends.
class EndlessActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(EndlessActionNode, ActionBehaviourNode);

    bool Complete() override { return false; }
};

/// Soldiers with an active ability of a 20-second cooldown, whose first cooldown starts halfway, and a passive one of
/// 8 seconds. Channels last 1.5 seconds; the player's automatic casts wait 2 seconds. The archetype's rule "Move" has
/// priority 6, above that of abilities.
class AbilityModuleTest : public Quillon::BehaviourTest
{
protected:
    AbilityModuleTest()
    {
        // Leaves headroom above the largest amount a test reaches, which is 7, so that the sums of
        // gains and costs are not cut off.
        mana.maxMana = 10;
        Quillon::AbstractBTLoader::LoadBTAction<EndlessActionNode>("Endless");
        // Both tagged rules run the same endless tree and differ in tag and priority, 6 against 5.
        // Whatever they do differently to an ability therefore comes from the priority.
        content.Mount({{"Move.tree.yaml", "root: Endless"},
                       {"Soldier.archetype.yaml", "rules: {Idle: , Move: {when: MOVE, priority: 6, run: Move}, "
                                                  "Cast: {when: CAST, priority: 5, run: Move}}"}});
    }

    struct Soldier
    {
        Ref<Quillon::Agent> agent;
        Ref<AbilityModule> abilities;
        std::vector<std::string> heard;

        Ability& Active() const { return *abilities->GetAbilityByMode(AbilityMode::ACTIVE); }
        Ability& Passive() const { return *abilities->GetAbilityByMode(AbilityMode::PASSIVE); }
        AbilityState State() const { return Active().state; }
        // Hands over the words heard so far and starts an empty list, so each check covers the
        // signals since the previous one.
        std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    };

    static Ref<AbilityConfig> Config(AbilityMode mode, float cooldown)
    {
        const Ref<AbilityConfig> config = New<AbilityConfig>();
        config->mode = mode;
        config->loc_name = EnumName(mode);
        config->cooldownDuration = cooldown;
        return config;
    }

    Soldier Spawn(std::string_view team, float activeCooldown = 20)
    {
        // The team decides whose mana the abilities spend and whether they wait for the player.
        // The stat, status and health modules also bear on abilities and are in place before the
        // ability module joins the agent.
        Soldier soldier;
        soldier.agent = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Soldier"));
        world->GetTeamByName(team)->Add(*soldier.agent);
        Quillon::Agent& agent = *soldier.agent;
        const SoldierConfig& haddad = config.Soldier("Haddad");
        agent.AddModule(New<StatModule>(haddad, New<SoldierProgression>(haddad), haddad.rawStat,
                                        std::vector<Ref<Buff>>(), OrderedMap<uint32_t, float>()));
        agent.AddModule(New<StatusModule>());
        agent.AddModule(New<HealthModule>(100.0f));
        agent.AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        // The tests work with these numbers: a first cooldown of 20 seconds has 20 * 0.5 = 10
        // left, a wave's end takes 0.2 off the progress of a running cooldown, and an ability cut
        // off in its channel begins its next cooldown at 0.5.
        const AbilityModule::Constants constants = {
            {ABILITY_CHANNEL_VALUE, 1.5f},
            {ABILITY_START_CHARGE_PERCENT, 0.5f},
            {ABILITY_CAST_AUTO_MODE_DELAY_DURATION, 2},
            {ABILITY_TRANSITION_VIGOR_DEBUFF, 0.2f},
            {ABILITY_TRANSITION_PERCENT_IF_CHANNELED, 0.5f},
            {ABILITY_TRANSITION_PERCENT_IF_USED, 0.25f},
        };
        soldier.abilities = New<AbilityModule>(
            std::vector{Config(AbilityMode::ACTIVE, activeCooldown), Config(AbilityMode::PASSIVE, 8)}, constants, true,
            true);
        agent.AddModule(soldier.abilities);
        Listen(soldier);
        return soldier;
    }

    /// Notes every signal of the module, with the mode of its ability.
    static void Listen(Soldier& soldier)
    {
        AbilityModule& module = *soldier.abilities;
        // Three words are easily confused: "ended" is the end of a cooldown, "channelled" that of
        // a channel and "stopped" that of the ability itself.
        const std::pair<AbilityModule::AbilitySignal*, const char*> signals[] = {
            {&module.abilityCooldownStarted, "cooldown"},
            {&module.abilityCooldownUpdated, "updated"},
            {&module.abilityCooldownPaused, "paused"},
            {&module.abilityCooldownResumed, "resumed"},
            {&module.abilityCooldownEnded, "ended"},
            {&module.abilityWaitingForQueue, "queue"},
            {&module.abilityReady, "ready"},
            {&module.abilityChannelStarted, "channel"},
            {&module.abilityChannelEnded, "channelled"},
            {&module.abilityInterrupted, "interrupted"},
            {&module.abilityCancelled, "cancelled"},
            {&module.abilityStarted, "started"},
            {&module.abilityEnded, "stopped"},
        };
        for (const auto& [signal, word] : signals) {
            signal->Bind({soldier.agent.Get(), [&soldier, word](AbilityModule&, const AbilityConfig& config) {
                              const bool isActive = config.mode == AbilityMode::ACTIVE;
                              soldier.heard.push_back(std::string(isActive ? "" : "passive ") + word);
                          }});
        }
    }

    // The model is registered while the fixture's members are initialised, so it exists before a
    // test spawns its first soldier.
    static AbilityModel& CreateAbilityModel()
    {
        Game::Instance().models.CreateModels(TypesOf<AbilityModel>());
        return *GameAccessor::GetModel<AbilityModel>();
    }

    Testing::SampleConfig config;
    AbilityModel& mana = CreateAbilityModel();
};

TEST_F(AbilityModuleTest, AnActiveAbilityGoesThroughItsWholeCycle)
{
    mana.enemyMana = 5;
    Soldier soldier = Spawn("Red");
    soldier.abilities->StartCooldown("ActiveAbility");
    EXPECT_FLOAT_EQ(soldier.abilities->GetAbilityTimeLeft(AbilityMode::ACTIVE), 10);
    // 10 seconds are left. Stopping at 9.9 and then crossing to 10.1 shows that the cooldown ends
    // neither early nor late.
    RunSeconds(9.9);
    EXPECT_EQ(soldier.State(), COOLINGDOWN);
    RunSeconds(0.2);
    EXPECT_EQ(soldier.State(), WAITING_FOR_QUEUE);
    // Entering the queue costs one point, 5 - 1 = 4. The cast itself takes no more.
    EXPECT_EQ(mana.enemyMana, 4);

    EXPECT_TRUE(soldier.abilities->WaitForChannel("ActiveAbility"));
    // The first call has already moved the ability out of the queue, so the second finds the wrong
    // state and is refused without a signal.
    EXPECT_FALSE(soldier.abilities->WaitForChannel("ActiveAbility"));
    soldier.abilities->ChannelByBTName("ActiveAbility");
    EXPECT_EQ(soldier.State(), CHANNELING);
    // The ability counts as running from its channel on, before its state is RUNNING.
    EXPECT_TRUE(soldier.abilities->ActiveRunning());
    RunSeconds(1.6);
    EXPECT_EQ(soldier.State(), WAITING_FOR_START);
    soldier.abilities->Start("ActiveAbility");
    EXPECT_EQ(soldier.State(), RUNNING);
    // Restarting the cooldown is also what ends a running ability: "stopped" is heard before the
    // new "cooldown".
    soldier.abilities->RestartCooldown("ActiveAbility");
    EXPECT_EQ(soldier.State(), COOLINGDOWN);
    EXPECT_THAT(soldier.Heard(), ElementsAre("cooldown", "ended", "queue", "ready", "channel", "channelled", "started",
                                             "stopped", "cooldown"));

    // Later cooldowns are whole.
    EXPECT_FLOAT_EQ(soldier.abilities->GetAbilityTimeLeft(AbilityMode::ACTIVE), 20);
    RunSeconds(20.1);
    EXPECT_EQ(soldier.State(), WAITING_FOR_QUEUE);
}

TEST_F(AbilityModuleTest, NoCooldownIsShorterThanASecond)
{
    mana.enemyMana = 5;
    Soldier soldier = Spawn("Red", 0);
    // A usage count above zero marks the first cooldown as past, so the next one starts from
    // nothing and not halfway.
    soldier.Active().usageCount = 1;
    soldier.abilities->StartCooldown("ActiveAbility");
    // There are two lower bounds: the configured 0 is raised to 0.1 in the config, and the timer
    // made from it to a full second.
    EXPECT_FLOAT_EQ(soldier.Active().config->cooldownDuration, 0.1f);
    EXPECT_FLOAT_EQ(soldier.abilities->GetAbilityTimerDuration("ActiveAbility"), 1);
}

TEST_F(AbilityModuleTest, AnEnemyWithoutManaWaitsForTheNextGain)
{
    Soldier soldier = Spawn("Red");
    soldier.abilities->StartCooldown("ActiveAbility");
    RunSeconds(10.1);
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);

    // Half a point does not pay for a cast. The second half makes it 1, which is spent at once:
    // the state changes inside AddMana, without a tick of the world, and leaves 0.
    mana.AddMana(0.5f, "Red");
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);
    mana.AddMana(0.5f, "Red");
    EXPECT_EQ(soldier.State(), WAITING_FOR_QUEUE);
    EXPECT_EQ(mana.enemyMana, 0);
}

TEST_F(AbilityModuleTest, ThePlayersSoldiersCastByHandOrAfterTheAutomaticDelay)
{
    mana.playerMana = 5;
    Soldier soldier = Spawn("Blue");
    soldier.abilities->StartCooldown("ActiveAbility");
    RunSeconds(10.1);
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);
    const uint32_t soldierId = config.Soldier("Haddad").id;
    // The tag ends in the soldier's own id. It is set although the ability itself stays at
    // COOLDOWN_ENDED until somebody casts.
    EXPECT_TRUE(soldier.agent->GetModule<Quillon::ArchetypeModule>()->HasTag("SOLDIER_ABILITY_READY_" +
                                                                             std::to_string(soldierId)));
    // Without the automatic mode a gain does not start a cast, however much mana there is.
    mana.AddMana(1, "Blue");
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);

    // A gain during the delay spends no second point for the same cast.
    mana.SetAutoMode(true, true);
    mana.AddMana(1, "Blue");
    EXPECT_TRUE(soldier.abilities->AutocastDelayTimerRunning());
    mana.AddMana(1, "Blue");
    // 5 + 1 + 1 = 7, less the point taken when the delay starts, plus the last gain: 7 again. A
    // second payment would leave 6.
    EXPECT_EQ(mana.playerMana, 7);
    // The delay is 2 seconds, approached at 1.9 and passed at 2.1.
    RunSeconds(1.9);
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);
    RunSeconds(0.2);
    EXPECT_EQ(soldier.State(), WAITING_FOR_QUEUE);

    // The player's own cast channels at once.
    soldier.abilities->WaitForChannel("ActiveAbility");
    mana.SetAutoMode(false, true);
    soldier.abilities->ChannelByMode(AbilityMode::ACTIVE);
    // A tenth of a second is far less than the channel of 1.5, so reaching WAITING_FOR_START shows
    // that the channel was skipped.
    RunSeconds(0.1);
    EXPECT_EQ(soldier.State(), WAITING_FOR_START);
}

TEST_F(AbilityModuleTest, ADeadSoldierSpendsNoMana)
{
    mana.enemyMana = 5;
    Soldier soldier = Spawn("Red");
    soldier.abilities->StartCooldown("ActiveAbility");
    // Killed after the cooldown has started: the timer still runs out, but the step into the
    // queue, which would cost a point, does not follow.
    soldier.agent->GetModule<HealthModule>()->Kill();
    RunSeconds(10.1);
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);
    EXPECT_EQ(mana.enemyMana, 5);
}

TEST_F(AbilityModuleTest, CrowdControlCutsAnAbilityShortAndASilenceHoldsItsCooldown)
{
    mana.enemyMana = 5;
    Soldier soldier = Spawn("Red");
    Soldier enemy = Spawn("Blue");
    StatusModule& statuses = *soldier.agent->GetModule<StatusModule>();
    soldier.abilities->ForceWaitForChannel();
    soldier.abilities->StartCooldown("ActiveAbility");
    // Jumps over the rest of the cooldown and the queue, so that the ability can channel at once.
    soldier.abilities->ForceWaitForChannel();
    soldier.abilities->ChannelByBTName("ActiveAbility");
    soldier.Heard();

    // A blind is no reason to break off a channel, while the stun below is. The ability then goes
    // straight into its next cooldown, not back to the queue.
    statuses.AddStatus(StatusKind::BLIND, 3, *enemy.agent);
    EXPECT_EQ(soldier.State(), CHANNELING);
    statuses.AddStatus(StatusKind::STUN, 1, *enemy.agent);
    EXPECT_EQ(soldier.State(), COOLINGDOWN);
    EXPECT_THAT(soldier.Heard(), ElementsAre("stopped", "cooldown"));

    // The silence pauses the new cooldown until it ends.
    soldier.abilities->ForceWaitForChannel();
    soldier.abilities->ChannelByBTName("ActiveAbility");
    soldier.Heard();
    statuses.AddStatus(StatusKind::SILENCE, 2, *enemy.agent);
    // The order matters: the cooldown has to start before the silence can pause it.
    EXPECT_THAT(soldier.Heard(), ElementsAre("stopped", "cooldown", "paused"));
    const float left = soldier.abilities->GetAbilityTimeLeft(AbilityMode::ACTIVE);
    // 1.5 of the silence's 2 seconds pass and the time left must not move. The next second takes
    // it to 2.5, so the cooldown has resumed and run for about half a second.
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(soldier.abilities->GetAbilityTimeLeft(AbilityMode::ACTIVE), left);
    RunSeconds(1);
    EXPECT_THAT(soldier.Heard(), ElementsAre("resumed"));
    EXPECT_LT(soldier.abilities->GetAbilityTimeLeft(AbilityMode::ACTIVE), left);
}

TEST_F(AbilityModuleTest, ARuleOfHighPriorityInterruptsTheQueueUntilItEnds)
{
    mana.enemyMana = 5;
    Soldier soldier = Spawn("Red");
    soldier.abilities->StartCooldown("ActiveAbility");
    RunSeconds(10.1);
    ASSERT_EQ(soldier.State(), WAITING_FOR_QUEUE);
    soldier.Heard();

    auto& archetype = *soldier.agent->GetModule<Quillon::ArchetypeModule>();
    // The rule's priority 6 beats that of abilities, so the queued ability is interrupted as soon
    // as the tag is set, without a tick.
    archetype.AddTag("MOVE");
    EXPECT_EQ(soldier.State(), INTERRUPTED);
    archetype.RemoveTag("MOVE");
    EXPECT_EQ(soldier.State(), WAITING_FOR_QUEUE);
    // Coming back from the interruption goes through the end of the cooldown once more, as "ended"
    // and "queue" show, and pays again: 5 - 1 - 1 = 3.
    EXPECT_EQ(mana.enemyMana, 3);
    EXPECT_THAT(soldier.Heard(), ElementsAre("interrupted", "ended", "queue"));

    // A cooldown that ends under such a rule is interrupted at once; a rule of 5 lets it through.
    soldier.abilities->RestartCooldown("ActiveAbility");
    archetype.AddTag("MOVE");
    RunSeconds(20.1);
    EXPECT_EQ(soldier.State(), INTERRUPTED);
    // Set while MOVE still holds, so that the rule of 5 takes over directly. The ability then
    // queues with that rule in force, not in a gap between two rules.
    archetype.AddTag("CAST");
    archetype.RemoveTag("MOVE");
    EXPECT_EQ(soldier.State(), WAITING_FOR_QUEUE);
}

TEST_F(AbilityModuleTest, AWaveEndTakesCooldownBackAndCutsChannelsWithoutCancelling)
{
    Soldier soldier = Spawn("Red");
    soldier.Active().usageCount = 1;
    soldier.abilities->StartCooldown("ActiveAbility");
    // The first cooldown counts as past, so 12 of 20 seconds is 60 %.
    RunSeconds(12);
    soldier.abilities->ForceWaitForChannel();
    // ForceWaitForChannel serves the active ability; the passive one is put into the state by hand
    // so that the wave's end finds it in its channel.
    soldier.Passive().state = AbilityState::WAITING_FOR_CHANNEL;
    soldier.abilities->ChannelByMode(AbilityMode::PASSIVE);
    soldier.Heard();

    // 60 % of the way falls back to 40 %.
    soldier.Active().state = COOLINGDOWN;
    soldier.abilities->OnWaveEnded();
    EXPECT_NEAR(soldier.abilities->GetAbilityCurrentTime(AbilityMode::ACTIVE), 8, 0.05f);
    EXPECT_THAT(soldier.Heard(),
                ElementsAre("paused", "passive stopped", "passive paused", "passive cooldown", "passive paused"));
    // Half of the passive ability's 8 seconds, because it was cut off in its channel. Both
    // cooldowns then stay paused, so the five seconds below change nothing.
    EXPECT_FLOAT_EQ(soldier.abilities->GetAbilityCurrentTime(AbilityMode::PASSIVE), 4);
    RunSeconds(5);
    EXPECT_NEAR(soldier.abilities->GetAbilityCurrentTime(AbilityMode::ACTIVE), 8, 0.05f);

    // The new wave lets the cooldowns go on from where they were held: 8 + 1 = 9.
    soldier.abilities->OnWaveStart();
    RunSeconds(1);
    EXPECT_NEAR(soldier.abilities->GetAbilityCurrentTime(AbilityMode::ACTIVE), 9, 0.05f);
    EXPECT_FALSE(soldier.abilities->wavePaused());
}

TEST_F(AbilityModuleTest, APassiveAbilityRunsWhenReadyAndOnlyWhileEnabled)
{
    Soldier soldier = Spawn("Red");
    soldier.abilities->StartCooldown("PassiveAbility");
    RunSeconds(8.1);
    // A passive ability goes from its cooldown straight to waiting for its start, with neither a
    // queue nor a channel in between.
    EXPECT_EQ(soldier.Passive().state, WAITING_FOR_START);
    EXPECT_THAT(soldier.Heard(), ElementsAre("passive cooldown", "passive ended", "passive ready"));
    soldier.abilities->ApplyPassiveAbilityTag();
    EXPECT_TRUE(soldier.agent->GetModule<Quillon::ArchetypeModule>()->HasTag("PASSIVE_ABILITY"));

    // A disabled ability refuses its start with a log line and keeps its state. A name that
    // belongs to no ability is logged too and does not throw.
    soldier.abilities->passiveAbilityEnable = false;
    soldier.abilities->Start("PassiveAbility");
    EXPECT_EQ(soldier.Passive().state, WAITING_FOR_START);
    EXPECT_EQ(console.Take("start ability PassiveAbility but it's disable."), 1);
    soldier.abilities->Start("Unknown");
    EXPECT_EQ(console.Take("has not ability registred for btName Unknown"), 1);
}

TEST_F(AbilityModuleTest, CooldownBuffsAndChargesMoveTheActiveCooldown)
{
    Soldier soldier = Spawn("Red");
    soldier.Active().usageCount = 1;
    soldier.abilities->StartCooldown("ActiveAbility");
    RunSeconds(5);
    soldier.Heard();

    // A bonus of 0.25 makes 20 seconds 16, and the quarter that has passed stays a quarter.
    const int cooldownStat = static_cast<int>(StatType::ABILITY_COOLDOWN);
    // The bonus divides the duration: 20 / (1 + 0.25) = 16. The progress is kept as a share, 5 /
    // 20 = 0.25, which is 4 of 16 seconds. The running cooldown is updated, not restarted.
    soldier.agent->GetModule<StatModule>()->AddBuff(90, cooldownStat, 0.25f, 0, -1, true, true);
    EXPECT_FLOAT_EQ(soldier.abilities->GetAbilityTimerDuration(AbilityMode::ACTIVE), 16);
    EXPECT_NEAR(soldier.abilities->GetAbilityCurrentTime(AbilityMode::ACTIVE), 4, 0.05f);
    EXPECT_THAT(soldier.Heard(), ElementsAre("updated"));

    // A charge of a tenth and 2.5 seconds, which the bonus shortens to 2.
    soldier.abilities->ChangeActiveAbilityCurrentTime(0.1f, 2.5f);
    EXPECT_NEAR(soldier.abilities->GetAbilityCurrentTime(AbilityMode::ACTIVE), 4 + 1.6f + 2, 0.05f);
    // A share of 1 fills the whole cooldown. The enemy has no mana here, so the ability stops at
    // COOLDOWN_ENDED and does not queue.
    soldier.abilities->ChangeActiveAbilityCurrentTime(1, 0);
    RunSeconds(0.1);
    EXPECT_EQ(soldier.State(), COOLDOWN_ENDED);
}

TEST_F(AbilityModuleTest, ABuffOfATrackedDistributionIsAnnouncedWhenItEnds)
{
    Soldier soldier = Spawn("Red");
    Soldier ally = Spawn("Red");
    std::vector<int> announced;
    ally.agent->GetModule<StatModule>()->buffAdditionStarted.Bind(
        {ally.agent.Get(), [&](const StatModule::BuffRequest& request) { announced.push_back(request.buffId); }});
    int distributions = 0;
    soldier.abilities->buffDistributionRequired.Bind(
        {soldier.agent.Get(), [&](const StatModule::DistributionRequest&, Quillon::AgentSet*) { distributions++; }});

    const int armour = static_cast<int>(StatType::BS_ARMOR);
    soldier.abilities->DistributeBuffDebuff({.requestID = 7}, nullptr);
    // A repeated request with an id that is already tracked is not distributed a second time, so
    // the count stays 1.
    soldier.abilities->DistributeBuffDebuff({.requestID = 7}, nullptr);
    // Buff 40 carries the tracked id: it takes effect at once, but its announcement is held back
    // until the distribution ends. Buff 41 has no request and is announced straight away, hence
    // the order 41, 40.
    soldier.abilities->AddBuff(7, *ally.agent, 40, armour, true, true, true, 10, 0, 5, false, false);
    soldier.abilities->AddBuff(StatModule::NO_REQUEST_ID, *ally.agent, 41, armour, true, true, true, 5, 0, 5, false,
                               false);
    EXPECT_EQ(distributions, 1);
    EXPECT_TRUE(ally.agent->GetModule<StatModule>()->HasBuff(40));
    EXPECT_THAT(announced, ElementsAre(41));
    soldier.abilities->BuffDebuffDistributionEnded(7);
    EXPECT_THAT(announced, ElementsAre(41, 40));

    // An agent without a StatModule cannot take buffs; the request is dropped with a log line.
    const Ref<Quillon::Agent> statless = SpawnAgent("Crate");
    soldier.abilities->AddBuffRequest(*statless, 42, armour, true, true, true, 1, 0, 5, false, false);
    EXPECT_EQ(console.Take("can't receive buff request because has no StatModule"), 1);
}

} // namespace
} // namespace Halberd
