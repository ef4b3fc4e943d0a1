#pragma once

#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/battle/nodes/AbstractLogActionNode.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"

namespace Halberd {

/// "Combat/Buff/Add Buff". Parameter 0: the soldier or the set (its matched agents); 1: the stat; 2: the flat value;
/// 3: the share of the target's base stat; 4: removable; 5: duplicable; 6: seconds, none at 0 or less; 7: the
/// distribution request; 8: no feedback; 9: hidden in the health bar; 10: the id of a buff to replace. Output 0: the
/// buff's id. The buff is handed out by an ability module, and taken back when the tree is interrupted or ends.
class AddBuffActionNode : public AbstractGenericActionNode<AbilityModule>
{
    DECLARE_TYPE(AddBuffActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { RemoveGivenBuffs(); }
    void Terminate() override { RemoveGivenBuffs(); }

    virtual void AddBuffToAgent(Quillon::Agent& agent, int buffId, int buffStatIndex, float statFlatValue,
                                float statPercentValue, float duration, bool isRemovable, bool isDuplicable,
                                bool isBuff);

private:
    /// The module that hands the buff out to that target, if any.
    Ref<AbilityModule> DistributorFor(Quillon::Agent& target);
    void RemoveGivenBuffs();
};

/// "Combat/Buff/Add Debuff": Add Buff with the values negated, so that the tree gives a debuff's magnitudes as
/// positive numbers.
class AddDebuffActionNode final : public AddBuffActionNode
{
    DECLARE_TYPE(AddDebuffActionNode, AddBuffActionNode);

protected:
    void AddBuffToAgent(Quillon::Agent& agent, int buffId, int buffStatIndex, float statFlatValue,
                        float statPercentValue, float duration, bool isRemovable, bool isDuplicable,
                        bool isBuff) override;
};

/// "Combat/Buff/Remove Buff or Debuff". Parameter 0: the soldier or the set (its matched agents); 1: the id of a buff
/// to remove whatever its flags; 2: the removable buffs; 3: the removable debuffs; 4: the removal by id counts as a
/// natural end.
class RemoveBuffOrDebuffActionNode final : public AbstractGenericActionNode<StatModule>
{
    DECLARE_TYPE(RemoveBuffOrDebuffActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Buff/Copy buffs from historic": gives the running agent a copy of each duplicable buff that the log shows a
/// soldier of the targeted team received since the agent's last copy, and that the soldier still holds. Parameter 0:
/// the other team's rather than its own; 1: only buffs when true, only debuffs when false. A copy is never copied.
class CopyBuffsFromLogsActionNode final : public AbstractLogActionNode
{
    DECLARE_TYPE(CopyBuffsFromLogsActionNode, AbstractLogActionNode);

protected:
    int Classifier() const override { return LoggerClassifierMask::ANY_BUFF; }
    void SetParams() override;
    bool Complete() override;

private:
    void Copy(Quillon::Agent& agent, StatModule& stats);
    bool IsOfKind(const Buff& buff) const;

    BuffKind _buffType = BuffKind::ALL;

    /// The newest log entry that the agent has seen.
    Quillon::PerAgent<uint32_t> _agentIdToCopyIndex{this};
};

/// "Combat/Buff/Show Buff Debuff Transition Feedback": succeeds at its first activation and is ignored ever after, by
/// every agent that shares it. It changes nothing.
class BuffDebuffFeedbackActionNode final : public AbstractGenericActionNode<Quillon::BehaviourModule>
{
    DECLARE_TYPE(BuffDebuffFeedbackActionNode, AbstractGenericActionNode);

protected:
    void Start() override { ignoreActivated = true; }
};

/// "Combat/Buff/Get Grid Buff Info". Parameter 0: the soldier. Outputs 0 and 1: the stat and the value of the bonus
/// that its slot of the deployment grid grants.
class GetGridBuffInfoActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule, StatModule>
{
    DECLARE_TYPE(GetGridBuffInfoActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Buff/Remove Grid Buff". Parameter 0: the soldier. Removes the buff of its grid slot, if it was given one,
/// and then fails; succeeds when there was none.
class RemoveGridBuffActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule, StatModule>
{
    DECLARE_TYPE(RemoveGridBuffActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Action/Damage reflection". Parameter 0: the soldier or the set (its whole list); 1: seconds; 2: the share
/// of each damage sent back to its attacker. The reflection stops when the tree is interrupted or ends.
class AddDamageReflectionActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(AddDamageReflectionActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    void Interrupt() override { StopReflections(); }
    void Terminate() override { StopReflections(); }

private:
    void StopReflections();

    float _duration = 0;
    float _percentage = 0;
};

/// "Combat/Target/Is Immune". Parameter 0: the soldier; 1: the status. Succeeds when the status can be applied, fails
/// when the soldier is immune to it.
class IsImmuneToStatusNode final : public AbstractGenericActionNode<StatModule>
{
    DECLARE_TYPE(IsImmuneToStatusNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

} // namespace Halberd
