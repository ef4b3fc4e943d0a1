/*
 * Checks what the four loggers write when a watched agent is hurt, killed, affected by a status,
 * configured or given a target. The fixture spawns one soldier per team and binds the signals of
 * all four loggers to a single list, so a test watches an agent, changes one of its modules, then
 * filters that list by log type. Which agent a log calls its source differs: health logs name the
 * victim, status logs the soldier who caused the status.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/observers/HealthLogger.h"
#include "game/battle/observers/SoldierConfigLogger.h"
#include "game/battle/observers/StatusLogger.h"
#include "game/battle/observers/TargetLogger.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

/// A soldier of each team, and the loggers of health, statuses, configurations and targets writing into one list.
class SoldierLoggersTest : public Testing::BattleAgentTest
{
protected:
    SoldierLoggersTest()
    {
        for (ILogger* logger : std::initializer_list<ILogger*>{&health, &status, &configs, &targets}) {
            // The callback holds a raw pointer to the fixture, so entries land in its list in the
            // order in which the callbacks run.
            logger->signalTriggered.Bind({&health, [this](const Ref<AbstractLog>& log) { logs.push_back(log); }});
        }
    }

    void Watch(Agent& agent)
    {
        for (IObserver* observer : std::initializer_list<IObserver*>{&health, &status, &configs, &targets}) {
            observer->BindEntity(agent);
        }
    }

    // Cast yields null for a log of another type, so only matching entries are kept, in order of
    // arrival. The result is a separate vector that later logs do not extend.
    template <class T>
    std::vector<Ref<T>> Logs() const
    {
        std::vector<Ref<T>> found;
        for (const Ref<AbstractLog>& log : logs) {
            if (const Ref<T> typed = Cast<T>(log)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Takes a positive amount and negates it: 10 becomes a health change of -10. The team passed
    // stays "Red" even when the origin is NO_AGENT.
    static void Hit(Agent& victim, uint32_t origin, float amount)
    {
        victim.GetModule<HealthModule>()->DeltaHealth(-amount, DamageType::TRUE_DAMAGE, origin, "Red", false, 0, {});
    }

    const Ref<Agent> blue = SpawnSoldier({.name = "Haddad", .team = "Blue", .position = {5, 0, 0}});
    const Ref<Agent> red = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {-5, 0, 0}});
    HealthLogger health;
    StatusLogger status;
    SoldierConfigLogger configs;
    TargetLogger targets;
    std::vector<Ref<AbstractLog>> logs;
};

TEST_F(SoldierLoggersTest, HealthChangesAndKillsNameTheVictimAsSourceAndTheCauserAsTarget)
{
    KillAtZeroHealth(*blue);
    Watch(*blue);
    // Watching the same agent twice must not double its logs: the counts below would be 4 and 2
    // instead of 2 and 1.
    Watch(*blue);
    Hit(*blue, red->id, 10);
    Hit(*blue, HealthModule::NO_AGENT, 10);
    // Meant to be lethal, so this hit gives the second change log and the only kill log.
    Hit(*blue, red->id, 1e6f);

    const auto changes = Logs<HealthChangeLog>();
    ASSERT_EQ(changes.size(), 2u) << "one each, and none without an origin";
    EXPECT_EQ(changes[0]->sourceId, blue->id);
    EXPECT_EQ(changes[0]->targetId, red->id);
    EXPECT_FLOAT_EQ(changes[0]->healthChange, -10);
    EXPECT_TRUE(changes[0]->HasClassifier(LoggerClassifierMask::BLUE));
    const auto kills = Logs<KillLog>();
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0]->sourceId, blue->id);
    EXPECT_EQ(kills[0]->targetId, red->id);
}

TEST_F(SoldierLoggersTest, AStatusFromATurretIsCreditedToTheSoldierThatPutItDown)
{
    const Ref<Agent> turret = SpawnAgent("Turret", {}, "Blue");
    turret->AddModule(New<FamilyModule>());
    // The parent link is what ties the turret to blue for the burn; the blind below comes from
    // blue directly, so both logs must show the same source.
    turret->GetModule<FamilyModule>()->SetParent(*blue);
    Watch(*red);
    red->GetModule<StatusModule>()->AddStatus(StatusKind::BURN, 3, *turret);
    red->GetModule<StatusModule>()->AddStatus(StatusKind::BLIND, 2, *blue);

    const auto statuses = Logs<StatusLog>();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0]->sourceId, blue->id);
    EXPECT_EQ(statuses[0]->status, StatusKind::BURN);
    EXPECT_FLOAT_EQ(statuses[0]->duration, 3);
    EXPECT_TRUE(statuses[0]->HasClassifier(LoggerClassifierMask::RED)) << "the side of the one affected";
    EXPECT_EQ(statuses[1]->sourceId, blue->id);
}

TEST_F(SoldierLoggersTest, ASoldiersConfigurationIsLoggedOnceWhenItReachesTheBlackboard)
{
    Watch(*blue);
    const Ref<Agent> turret = SpawnAgent("Turret", {}, "Blue");
    turret->AddModule(New<Quillon::BlackboardModule>());
    Watch(*turret);
    Quillon::DataContainer& blackboard = *blue->GetModule<Quillon::BlackboardModule>()->data;
    const Ref<SoldierConfig> haddad = blackboard.Get<SoldierConfig>(BlackboardHelper::SOLDIER);
    // Clearing the entry first makes the next write a fresh arrival, and the local reference keeps
    // the configuration alive meanwhile. Neither null write may add a log.
    blackboard.Set<SoldierConfig>(BlackboardHelper::SOLDIER, nullptr);
    blackboard.Set<SoldierConfig>(BlackboardHelper::SOLDIER, haddad);
    turret->GetModule<Quillon::BlackboardModule>()->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, haddad);
    Tick(2);
    blackboard.Set<SoldierConfig>(BlackboardHelper::SOLDIER, nullptr);
    Tick(2);

    const auto soldiers = Logs<SoldierConfigLog>();
    ASSERT_EQ(soldiers.size(), 1u) << "agents of other jobs are not soldiers";
    EXPECT_EQ(soldiers[0]->sourceId, blue->id);
    EXPECT_EQ(soldiers[0]->config, haddad);
}

TEST_F(SoldierLoggersTest, ATargetIsLoggedWhenTaken)
{
    Watch(*blue);
    blue->GetModule<TargetModule>()->SetTargetAgent(red.Get());
    // Dropping the target must leave the count at one.
    blue->GetModule<TargetModule>()->SetTargetAgent(nullptr);
    const auto taken = Logs<TargetLog>();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->targetId, red->id);
}

} // namespace Halberd
