#pragma once

#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/nodes/combat/AbstractCombatActionNode.h"

namespace Halberd {

/// "Combat/Shield": gives each target a shield made from the amount, from the running agent. The target's shield
/// module turns it into a timed shield raised by its SHIELD_RECEIVED.
class AddShieldActionNode final : public AbstractCombatActionNode
{
    DECLARE_TYPE(AddShieldActionNode, AbstractCombatActionNode);

protected:
    void ApplyToAgent(Quillon::Agent* targetAgent, float deltaHealth) override;
};

/// "Combat/Destroy Shields". Parameter 0: the target (the set's whole list; the running agent when absent); 1: the
/// share of each shield's points to take, 1 for all; 2: only the earliest shield. Fails for a target without shields
/// to destroy, after handling the others.
class DestroyShieldsActionNode final : public AbstractGenericActionNode<ShieldModule>
{
    DECLARE_TYPE(DestroyShieldsActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Get Last Shield". Parameter 0: the target, the running agent when absent. Output 0: the starting value of
/// the shield added last.
class GetLastShieldValue final : public AbstractGenericActionNode<ShieldModule>
{
    DECLARE_TYPE(GetLastShieldValue, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Action/Kill Target": a true damage of each target's whole maximum health (matched agents of a set), which
/// passes through the target's health module like any other blow.
class KillTargetActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(KillTargetActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Agent/Manage/Kill Healthmodule": the running agent dies where it stands, its health unchanged. Its root motion
/// stops and its fire is held first.
class KillHealthModuleActionNode final
    : public AbstractGenericActionNode<HealthModule, WeaponModule, SoldierAnimationModule>
{
    DECLARE_TYPE(KillHealthModuleActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Agent/Manage/Neutralize HealthModule": holds the running agent's fire and neutralises it. When its tree is
/// interrupted or ends, the agent dies at 0 hit points and lives again otherwise; the fire stays held.
class NeutralizeHealthModuleActionNode final : public AbstractGenericActionNode<HealthModule, WeaponModule>
{
    DECLARE_TYPE(NeutralizeHealthModuleActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { CancelNeutralization(); }
    void Terminate() override { CancelNeutralization(); }

private:
    void CancelNeutralization();
};

/// "Agent/Manage/Set Agent as Immortal". Parameter 0: immortal or not; 1: the target (the set's whole list), the
/// running agent when absent. Never undone by the tree.
class SetAgentAsImmortalActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(SetAgentAsImmortalActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Register ExtraLife". Parameter 0: the owner, the running agent when absent; 1: the owner may use it; 2: its
/// team mates may.
class RegisterExtraLifeActionNode final : public AbstractGenericActionNode<ExtraLifeModule>
{
    DECLARE_TYPE(RegisterExtraLifeActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

} // namespace Halberd
