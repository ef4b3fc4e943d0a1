/*
 * Carries a soldier from its last hit point to its death. Initialize binds to the health module at
 * once, or waits on moduleAdded until one arrives. From then on each health change runs
 * HealthChangedHandler, which returns early until the hit points are practically zero. It then
 * neutralises the soldier and either stops at an extra life or goes on through the cast, the
 * colliders, the kill, the tag and a last behaviour update.
 */
#include "game/battle/watchers/HealthWatcher.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"

#include <limits>

namespace Halberd {
namespace {

/// Below this the hit points count as none.
constexpr float ZERO_HEALTH = 8 * std::numeric_limits<float>::denorm_min();

void DisableColliders(Quillon::Agent& agent)
{
    if (!agent.actor || !agent.actor->sceneObject) {
        return;
    }
    // Inactive children are searched too, so a part switched on after the death does not bring an
    // enabled collider with it.
    for (Collider* collider : agent.actor->sceneObject->GetComponentsInChildren<Collider>(Inactive::INCLUDE)) {
        collider->SetEnabled(false);
    }
}

/// The player can no longer cast the ability of a soldier of theirs that dies while its cast waits for them.
void CancelPendingCast(const Quillon::Agent& agent)
{
    // The command names no soldier, so the team and state tests are what keep an unrelated death
    // from sending it.
    if (agent.teamName != TeamHelper::BLUE) {
        return;
    }
    const Ref<AbilityModule> abilities = agent.GetModule<AbilityModule>();
    if (abilities && abilities->GetAbilityState(AbilityMode::ACTIVE) == AbilityState::WAITING_FOR_CHANNEL) {
        Vantor::GameAccessor::Execute(CancelAbilityCommand());
    }
}

} // namespace

void HealthWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    BindAgent(agent);
}

void HealthWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    // Matters when the agent is released before a health module arrived: BindAgent's listener
    // would otherwise still be waiting.
    agent.moduleAdded.Unbind({this, &HealthWatcher::BindModules});
}

void HealthWatcher::BindAgent(Quillon::Agent& agent)
{
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        BindHealth(*health);
        return;
    }
    agent.moduleAdded.Bind({this, &HealthWatcher::BindModules});
}

void HealthWatcher::BindModules(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* health = Cast<HealthModule>(&module)) {
        BindHealth(*health);
    }
    // The check is virtual, so a subclass that needs further modules can keep this listener until
    // they have all come.
    if (CheckAllModuleInitialiazed(agent)) {
        agent.moduleAdded.Unbind({this, &HealthWatcher::BindModules});
    }
}

bool HealthWatcher::CheckAllModuleInitialiazed(const Quillon::Agent& agent) const
{
    return agent.GetModule<HealthModule>() != nullptr;
}

void HealthWatcher::BindHealth(HealthModule& healthModule)
{
    healthModule.healthChanged.Bind({this, &HealthWatcher::HealthChangedHandler});
}

void HealthWatcher::HealthChangedHandler(HealthModule& healthModule)
{
    // ZERO_HEALTH is about 1.1e-44, so a soldier with 0.001 hit points still returns here. The
    // IsAlive test keeps a dead soldier from dying again.
    if (!healthModule.IsAlive() || std::abs(healthModule.Health()) >= ZERO_HEALTH || healthModule.IsImmortal()) {
        return;
    }
    // Holds the module for the whole handler, since the calls below could drop the last other
    // reference to it.
    const Ref<HealthModule> keep(&healthModule);
    const Ref<Quillon::Agent> agent = healthModule.owner.Lock();
    if (!agent) {
        return;
    }
    // Runs before the extra life is tried, so it happens whether or not the soldier survives.
    healthModule.Neutralize();
    const Ref<ExtraLifeModule> lives = agent->GetModule<ExtraLifeModule>();
    if (lives && lives->TryGetExtraLife()) {
        return;
    }
    CancelPendingCast(*agent);
    DisableColliders(*agent);
    healthModule.Kill();
    // The tag must be set before the update below, or the trees would run without seeing it.
    AddTag(*agent, TagHelper::KILLED);
    const Ref<Quillon::BehaviourModule> behaviour = agent->GetModule<Quillon::BehaviourModule>();
    const Ref<Quillon::Environment> environment = agent->GetEnvironment().Lock();
    if (behaviour && environment) {
        behaviour->Update(*environment);
    }
}

} // namespace Halberd
