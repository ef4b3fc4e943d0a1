/*
 * Waits for the soldier's assembly to hand over its agent, then listens to that agent's health and
 * sets an animator trigger for each loss that the soldier survives.
 */
#include "game/battle/assembly/HitReactionComponent.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/animation/animator/Animator.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/modules/HealthModule.h"

namespace Halberd {

void HitReactionComponent::OnCreate()
{
    if (auto* assembly = GetComponent<SoldierPostAgentCreationController>()) {
        assembly->initialized.Bind({this, &Self::OnSoldierReady});
    }
}

void HitReactionComponent::OnDestroy()
{
    // Empty when no agent was ever announced or the agent had no health module.
    if (_health) {
        _health->healthChanged.Unbind({this, &Self::OnHealthChanged});
    }
}

void HitReactionComponent::OnSoldierReady(Quillon::Agent& agent)
{
    // Told again at every change of room: the first time is enough.
    if (auto* assembly = GetComponent<SoldierPostAgentCreationController>()) {
        assembly->initialized.Unbind({this, &Self::OnSoldierReady});
    }
    const Ref<HealthModule> health = agent.GetModule<HealthModule>();
    if (!health) {
        return;
    }
    _health = health.Get();
    health->healthChanged.Bind({this, &Self::OnHealthChanged});
}

void HitReactionComponent::OnHealthChanged(HealthModule& health)
{
    // Only a negative delta with life left passes: -15 on a living soldier flinches, while 0, a
    // gain of 15 or a fatal -15 does not.
    if (health.LastDamageDelta() >= 0 || !health.IsAlive()) {
        return;
    }
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger(HIT);
    }
}

} // namespace Halberd
