/*
 * Collects the logs that the ability and buff loggers send out for the soldiers bound to them.
 * Ability cooldowns really run here: RunSeconds lets them end, whereupon the ability logger
 * reports the change and passes the ability through its team's queue, with one ability current at
 * a time. The buff logger is tested by executing the soldier's `buffAdded` signal directly.
 * Models, archetype content and the log listener are set up in the constructor, before a soldier
 * is spawned.
 */
#include "ai/runtime/brains/BrainFiles.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/observers/AbilityLogger.h"
#include "game/battle/observers/BuffLogger.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "support/ai/BehaviourTest.h"
#include "support/game/SampleConfig.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;
using enum AbilityState;

/// Enemy soldiers with mana to spare, whose first active cooldown lasts half the given one. The loggers are bound to
/// each soldier before its ability module exists.
class LoggersTest : public Quillon::BehaviourTest
{
protected:
    LoggersTest()
    {
        // Spawn loads the archetype named "Soldier", so a minimal one with a single empty rule is
        // mounted first.
        content.Mount({{"Soldier.archetype.yaml", "rules: {Idle: }"}});
        // The model has to be created before the next line can fetch it and set its mana.
        Game::Instance().models.CreateModels(TypesOf<AbilityModel>());
        GameAccessor::GetModel<AbilityModel>()->enemyMana = 10;
        logger.signalTriggered.Bind({&logger, [this](const Ref<AbstractLog>& log) { logs.push_back(log); }});
    }

    Ref<AbilityModule> Spawn(float activeCooldown)
    {
        const Ref<Quillon::Agent> agent = SpawnArchetype(Quillon::BrainFiles::LoadArchetype("Soldier"));
        world->GetTeamByName("Red")->Add(*agent);
        const SoldierConfig& haddad = config.Soldier("Haddad");
        agent->AddModule(New<StatModule>(haddad, New<SoldierProgression>(haddad), haddad.rawStat,
                                         std::vector<Ref<Buff>>(), OrderedMap<uint32_t, float>()));
        agent->AddModule(New<StatusModule>());
        agent->AddModule(New<HealthModule>(100.0f));
        agent->AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        // The soldier is bound with its other modules in place but without abilities, so the
        // logger has to pick up the ability module when it arrives.
        logger.BindEntity(*agent);
        const AbilityModule::Constants constants = {
            {ABILITY_CHANNEL_VALUE, 1.5f},
            {ABILITY_START_CHARGE_PERCENT, 0.5f},
            {ABILITY_CAST_AUTO_MODE_DELAY_DURATION, 2},
            {ABILITY_TRANSITION_VIGOR_DEBUFF, 0.2f},
            {ABILITY_TRANSITION_PERCENT_IF_CHANNELED, 0.5f},
            {ABILITY_TRANSITION_PERCENT_IF_USED, 0.25f},
        };
        const Ref<AbilityModule> abilities = New<AbilityModule>(
            std::vector{Config(AbilityMode::ACTIVE, activeCooldown), Config(AbilityMode::PASSIVE, 8)}, constants, true,
            true);
        agent->AddModule(abilities);
        // Half of the given cooldown applies the first time: 20 ends after 10 seconds and 30 after
        // 15. The run lengths in the tests build on this.
        abilities->StartCooldown("ActiveAbility");
        return abilities;
    }

    static Ref<AbilityConfig> Config(AbilityMode mode, float cooldown)
    {
        const Ref<AbilityConfig> config = New<AbilityConfig>();
        config->mode = mode;
        config->cooldownDuration = cooldown;
        return config;
    }

    static AbilityState State(const AbilityModule& module) { return module.GetAbilityState(AbilityMode::ACTIVE); }

    // The cast fits because `logs` receives only what the ability logger sends; the buff test
    // collects its logs in a list of its own.
    std::vector<AbilityState> LoggedStates() const
    {
        std::vector<AbilityState> states;
        for (const Ref<AbstractLog>& log : logs) {
            states.push_back(Cast<AbilityLog>(log.Get())->state);
        }
        return states;
    }

    Testing::SampleConfig config;
    AbilityLogger logger;
    std::vector<Ref<AbstractLog>> logs;
};

TEST_F(LoggersTest, EachTeamAbilityIsLetThroughTheQueueInTheOrderItsCooldownEnded)
{
    const Ref<AbilityModule> first = Spawn(20);
    const Ref<AbilityModule> second = Spawn(30);
    // Just past the first soldier's 10 seconds and well before the second's 15, so only one
    // ability can have reached the queue.
    RunSeconds(10.1);
    EXPECT_EQ(State(*first), WAITING_FOR_CHANNEL);
    EXPECT_EQ(State(*second), COOLINGDOWN);
    // The exact list shows that the first soldier's move on to WAITING_FOR_CHANNEL has added no
    // log of its own.
    EXPECT_THAT(LoggedStates(), testing::ElementsAre(COOLDOWN_ENDED, WAITING_FOR_QUEUE));
    EXPECT_EQ(logger.CurrentAbilityOf("Red")->sourceId, first->owner.Lock()->id);

    // At 15.1 seconds the second cooldown is over as well. The queue then holds the second
    // soldier's ability alone, and that one has the turn.
    RunSeconds(5);
    EXPECT_EQ(State(*second), WAITING_FOR_CHANNEL);
    ASSERT_EQ(logger.QueueOf("Red").size(), 1u);
    EXPECT_EQ(logger.QueueOf("Red")[0]->sourceId, second->owner.Lock()->id);
    EXPECT_EQ(logger.CurrentAbilityOf("Red"), logger.QueueOf("Red")[0]);
    EXPECT_THAT(logs[0]->classifiers, testing::ElementsAre(4, 2, 6));
    EXPECT_EQ(Cast<AbilityLog>(logs[0].Get())->btName, "ActiveAbility");
}

TEST_F(LoggersTest, ASoldierThatLeavesTakesItsLogsAndItsTurnWithIt)
{
    const Ref<AbilityModule> first = Spawn(20);
    RunSeconds(10.1);
    ASSERT_TRUE(logger.CurrentAbilityOf("Red"));

    // Unbinding clears both the team's current ability and the soldier's place in the queue, so
    // nobody waits behind a soldier that has gone.
    logger.UnbindEntity(*first->owner.Lock());
    EXPECT_FALSE(logger.CurrentAbilityOf("Red"));
    EXPECT_TRUE(logger.QueueOf("Red").empty());

    // Unbound, it is no longer logged.
    first->RestartCooldown("ActiveAbility");
    const size_t logged = logs.size();
    // Long enough for the whole restarted cooldown of 20 seconds, whose end would have been logged
    // if the soldier were still bound.
    RunSeconds(20.1);
    EXPECT_EQ(logs.size(), logged);
}

TEST_F(LoggersTest, AnInterruptedSoldierLosesItsTurnButStaysQueued)
{
    const Ref<AbilityModule> first = Spawn(20);
    RunSeconds(10.1);
    // Takes the turn away but leaves the queue entry, in contrast to unbinding, which removes
    // both.
    logger.CheckCurrentAbilityValidity(first.Get());
    EXPECT_FALSE(logger.CurrentAbilityOf("Red"));
    EXPECT_EQ(logger.QueueOf("Red").size(), 1u);

    // Nothing to check without a module.
    logger.CheckCurrentAbilityValidity(nullptr);
    logger.RemoveAgentFromQueue(nullptr);
    EXPECT_EQ(logger.QueueOf("Red").size(), 1u);
}

TEST_F(LoggersTest, TheBuffLoggerLogsEachBuffAddedToABoundSoldier)
{
    BuffLogger buffs;
    std::vector<Ref<AbstractLog>> buffLogs;
    // Spawn binds the soldier to the ability logger only, so this logger gets its own listener and
    // its own binding.
    buffs.signalTriggered.Bind({&buffs, [&buffLogs](const Ref<AbstractLog>& log) { buffLogs.push_back(log); }});
    const Ref<AbilityModule> soldier = Spawn(20);
    const Ref<Quillon::Agent> agent = soldier->owner.Lock();
    buffs.BindEntity(*agent);
    // Binding twice must not subscribe twice: one added buff still gives exactly one log.
    buffs.BindEntity(*agent);
    StatModule& stats = *agent->GetModule<StatModule>();
    const Ref<Buff> buff = New<Buff>(7, 0, 1.0f, 0.0f, true, false);
    // Executes the signal alone, so the buff is announced to the logger without being added to the
    // soldier's stats.
    stats.buffAdded.Execute(stats, *buff);
    ASSERT_EQ(buffLogs.size(), 1u);
    EXPECT_EQ(Cast<BuffLog>(buffLogs[0].Get())->buffId, 7);
    EXPECT_THAT(buffLogs[0]->classifiers, testing::ElementsAre(8, 2, 10));

    // A single unbinding is enough even after two bindings, and the next signal leaves the count
    // at 1.
    buffs.UnbindEntity(*agent);
    stats.buffAdded.Execute(stats, *buff);
    EXPECT_EQ(buffLogs.size(), 1u);
}

} // namespace
} // namespace Halberd
