/*
 * Lets a state machine test whether a watched agent is dead or alive, and kill the running agent.
 * Both tests find their agent through WatchedAgent and answer 1 to fire or 0 to hold. They are not
 * exact opposites: an agent without a health module gets 0 from both.
 */
#include "game/battle/nodes/combat/LifeFSMNodes.h"

#include "ai/runtime/world/Environment.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/WeaponModule.h"

namespace Halberd {

Ref<Quillon::Agent> IsDeadFSMConnection::WatchedAgent()
{
    const Ref<Quillon::Agent> watched = Parameter<Quillon::Agent>(0);
    const Handle<Quillon::Environment>& world = CurrentAgent().GetEnvironment();
    if (!watched || !world || !world->HasAgent(*watched)) {
        return nullptr;
    }
    return watched;
}

float IsDeadFSMConnection::Evaluate()
{
    const Ref<Quillon::Agent> watched = WatchedAgent();
    if (!watched) {
        return 1.0f;
    }
    // An agent that takes no damage cannot die either.
    const Ref<HealthModule> health = watched->GetModule<HealthModule>();
    return health && !health->IsAlive() ? 1.0f : 0.0f;
}

// A null from WatchedAgent gives 0 here but 1 in IsDeadFSMConnection, so an agent that has left
// the world counts as dead.
float IsAliveFSMConnection::Evaluate()
{
    const Ref<Quillon::Agent> watched = WatchedAgent();
    const Ref<HealthModule> health = watched ? watched->GetModule<HealthModule>() : nullptr;
    return health && health->IsAlive() ? 1.0f : 0.0f;
}

void KillFSMAction::Evaluate()
{
    Quillon::Agent& agent = CurrentAgent();
    const Ref<HealthModule> health = agent.GetModule<HealthModule>();
    const Ref<WeaponModule> weapon = agent.GetModule<WeaponModule>();
    if (!health || !weapon) {
        return;
    }
    weapon->UpdateShootBlockers(true, WeaponModule::BT_ACTION);
    health->Kill();
}

} // namespace Halberd
