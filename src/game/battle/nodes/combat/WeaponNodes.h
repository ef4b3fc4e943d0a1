#pragma once

#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

#include <optional>

namespace Halberd {

/// "Combat/Weapon/Reload". Parameter 0: the soldier or the set of soldiers; 1: the magazine's critical type, passed
/// on; 2: NORMAL starts a reload, INSTANT refills at once.
class ReloadActionNode final : public AbstractGenericActionNode<WeaponModule, StatModule>
{
    DECLARE_TYPE(ReloadActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Empty magazine". Parameter 0: the soldier or the set, the running agent when absent. The weapon's
/// state stays as it is.
class EmptyMagazineActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(EmptyMagazineActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Is Magazine Empty": succeeds when the running agent has no bullet left.
class IsMagazineEmptyActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(IsMagazineEmptyActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Is Weapon Break": succeeds while the running agent's weapon breaks between bursts. Output 0: the
/// break's length in seconds, less one fire tick.
class IsWeaponBreakActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(IsWeaponBreakActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Is Weapon Fire Type". Parameter 0: the fire type; 1: the soldier, the running agent when absent.
class IsWeaponFireTypeActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(IsWeaponFireTypeActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Set weapon state". Parameter 0: the state to set; 1: the state that an interruption of the tree
/// keeps. An interruption cuts a reload short unless parameter 1 is RELOADING.
class SetWeaponStateActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(SetWeaponStateActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override;
};

/// "Combat/Weapon/Wait weapon state". Parameter 0: the state that the running agent's weapon must reach.
class WaitWeaponStateActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(WaitWeaponStateActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Deactivate Weapon": ends the running agent's break and holds its fire, until "Reativate Weapon" runs
/// or the tree is interrupted or ends.
class DeactivateWeaponActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(DeactivateWeaponActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { Release(); }
    void Terminate() override { Release(); }

private:
    void Release();
};

/// "Combat/Weapon/Reativate Weapon": lets the running agent fire again after "Deactivate Weapon".
class ReactivateWeaponActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(ReactivateWeaponActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
};

/// "Combat/Weapon/Use Weapon". Parameter 0: the weapon slot; 1: the index in it, 0 when absent. The running agent takes
/// that weapon in hand; when the tree is interrupted or ends, it takes back the one that it held before.
class UseWeaponActionNode : public AbstractGenericActionNode<StuffModule, Quillon::SmartObjectModule>
{
    DECLARE_TYPE(UseWeaponActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { SwitchBackToPrevious(); }
    void Terminate() override { SwitchBackToPrevious(); }

    virtual void UpdateWeapon(Quillon::SmartObjectModule& smartObjectModule,
                              const Ref<Quillon::SmartObject>& currentWeaponSo,
                              const Ref<Quillon::SmartObject>& weaponSo);
    void SwitchBackToPrevious();

    /// The weapon to take back, or none when the agent had none in hand. No entry: nothing to take back.
    Quillon::PerAgent<std::optional<Handle<Quillon::SmartObject>>> agentIdToPreviousSmartObject{this};
};

/// "Combat/Weapon/Cease Weapon", with the parameters of "Use Weapon": puts that weapon away when it is in hand, until
/// the tree is interrupted or ends.
class CeaseWeaponActionNode final : public UseWeaponActionNode
{
    DECLARE_TYPE(CeaseWeaponActionNode, UseWeaponActionNode);

protected:
    void UpdateWeapon(Quillon::SmartObjectModule& smartObjectModule, const Ref<Quillon::SmartObject>& currentWeaponSo,
                      const Ref<Quillon::SmartObject>& weaponSo) override;
};

/// "Agent/Modify/Write Max Range". Output 0: the running agent's weapon's maximum range.
class WriteMaxRangeActionNode final : public AbstractGenericActionNode<WeaponModule>
{
    DECLARE_TYPE(WriteMaxRangeActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Order/Burst/Define Burst Target". Parameter 0: a curve of the score by the summed distance to the running
/// agent's team; 1: a curve of the score by the rank in health, lowest first. Output 0: the living opponent of the
/// best score. Waits while no opponent lives; the output is cleared when the tree is interrupted or ends.
class DefineBurstTargetActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(DefineBurstTargetActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { ClearTarget(); }
    void Terminate() override { ClearTarget(); }

private:
    void ClearTarget();
};

} // namespace Halberd
