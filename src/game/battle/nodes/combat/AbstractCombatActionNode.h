#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

#include <limits>
#include <optional>
#include <vector>

namespace Halberd {

/// The base of the nodes that change the health or the shields of one agent or of a set by an amount from the tree.
/// Parameter 0: the target, an agent or a set (its matched agents). Parameter 1: a number, a stat of each target, or,
/// when absent, the running agent's skill damage. Parameter 2: the multiplier. The node reads them when it starts and
/// applies them in the same step; what it reads is good for that one activation only.
class AbstractCombatActionNode : public AbstractGenericActionNode<StatModule, HealthModule, WeaponModule,
                                                                  Quillon::BlackboardModule, StatusModule, ShieldModule>
{
    DECLARE_TYPE(AbstractCombatActionNode, AbstractGenericActionNode);

protected:
    void Start() override { RecoverParams(); }
    bool Complete() override;
    void OnDispose() override;

    virtual void RecoverParams();
    virtual void Apply();
    virtual void ApplyToAgent(Quillon::Agent* targetAgent, float deltaHealth) = 0;

    /// Null when the target is one agent.
    Ref<Quillon::AgentSet> _agentSet;
    Ref<Quillon::Agent> _agent;
    float _deltaHealth = std::numeric_limits<float>::lowest();
    float _modifier = 1;

    /// One amount per matched agent of the set, when each target gives its own stat. Empty for a target without a
    /// StatModule, which is then left alone.
    std::optional<std::vector<std::optional<float>>> _deltaHealths;

private:
    void RecoverTarget();
    bool RecoverAmount();
    std::optional<float> StatOf(const Quillon::Agent& target, StatType statType) const;
};

/// A combat node that turns the amount into an instant health change or, with a duration (parameter 3) above 0, into
/// a health effect over that many seconds. The sign is the change: positive heals, negative damages.
class AbstractHealthChangeActionNode : public AbstractCombatActionNode
{
    DECLARE_TYPE(AbstractHealthChangeActionNode, AbstractCombatActionNode);

protected:
    void RecoverParams() override;
    void Apply() override;
    void ApplyToAgent(Quillon::Agent* targetAgent, float deltaHealth) override;
    virtual void ModifyHealthToHealthModule(HealthModule& targetHealthModule, Quillon::Agent& agent, float deltaHealth);

    /// Seconds; 0 or less for an instant change.
    float _duration = 0;
    DamageType _damageType = DamageType::ABILITY;

    /// Whether the current activation targets a set.
    bool _isAoe = false;
};

} // namespace Halberd
