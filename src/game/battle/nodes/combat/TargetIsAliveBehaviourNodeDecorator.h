#pragma once

#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"
#include "game/battle/modules/HealthModule.h"

namespace Halberd {

/// "Combat/Target/Target Is Alive?". Parameter 0: the targets, one agent or a set. Holds back or interrupts the node it
/// decorates once none of them is alive; a target without health never counts as alive.
class TargetIsAliveBehaviourNodeDecorator final : public Quillon::AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(TargetIsAliveBehaviourNodeDecorator, AbstractBehaviourNodeDecorator);

public:
    void Initialize() override;
    bool IsInterrupt() override;

protected:
    void OnDispose() override;

private:
    /// Looked up once per target; a target without one stays remembered as such.
    Ref<HealthModule> HealthOf(const Quillon::Agent& target);

    Quillon::AgentTable<Handle<HealthModule>> _agentIdToHealthModule;

    /// By running agent: its targets' health, as the decorated node last started.
    Quillon::PerAgent<std::vector<Handle<HealthModule>>> _agentIdToTargetsHealthModule{this};
};

} // namespace Halberd
