/*
 * Holds the longer helpers of the watcher tests: one reads a set of agents from a blackboard as
 * names, the other moves health to a wanted share through the ordinary health change.
 */
#include "WatcherTest.h"

#include "ai/runtime/agents/AgentSet.h"

namespace Halberd {

std::vector<std::string> WatcherTest::AgentSetAt(Quillon::Agent& agent, std::string_view key)
{
    Quillon::DataContainer& data = *agent.GetModule<Quillon::BlackboardModule>()->data;
    std::vector<std::string> names;
    if (!data.ContainKey<Quillon::AgentSet>(key)) {
        return names;
    }
    for (const Ref<Quillon::Agent>& member : data.Get<Quillon::AgentSet>(key)->Agents()) {
        names.push_back(NameOf(*member));
    }
    return names;
}

void WatcherTest::SetHealthRatio(Quillon::Agent& soldier, float ratio, const Quillon::Agent* origin)
{
    const Ref<HealthModule> health = soldier.GetModule<HealthModule>();
    // With a maximum of 100 and 80 left, a ratio of 0.5 gives -30, a damage; 0.9 would give +10, a
    // heal.
    const float delta = ratio * health->MaxHealth() - health->Health();
    const DamageType type = delta < 0 ? DamageType::TRUE_DAMAGE : DamageType::HEAL;
    const Quillon::AgentId originId = origin ? origin->id : HealthModule::NO_AGENT;
    const std::string team = origin ? origin->teamName : "";
    health->DeltaHealth(delta, type, originId, team, false, 0, {});
}

} // namespace Halberd
