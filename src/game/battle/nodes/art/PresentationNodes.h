#pragma once

#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/MoveAnimationModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

class WeaponFxModule;

/// The base of the nodes that switch the muzzle flashes of the weapon in the running agent's hands.
class AbstractMuzzleFlashFxActionNode : public AbstractGenericActionNode<Quillon::SmartObjectModule>
{
    DECLARE_TYPE(AbstractMuzzleFlashFxActionNode, AbstractGenericActionNode);

protected:
    /// False, after the warning, when the running agent has lost its body.
    bool ActivateMuzzleFlashFx(bool active);
};

/// The base of the nodes that hand a soldier's aim to the blended look-at or give it back. Parameter 0: the soldier,
/// the running agent when absent.
class AbstractSetLookAtActionNode : public AbstractGenericActionNode<SoldierAnimationModule>
{
    DECLARE_TYPE(AbstractSetLookAtActionNode, AbstractGenericActionNode);

protected:
    void Start() override;

    void SetBlendedLookat(bool active);
};

/// "Art/Fx/Play/Play Shooting Effect". Parameter 0: a critical shot, aimed at the target's head.
class PlayShootingFxActionNode final : public AbstractGenericActionNode<WeaponFxModule>
{
    DECLARE_TYPE(PlayShootingFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Art/Fx/Play/Set Bullet Reflection Effect". Parameter 0: the shots are reflected; 1: the reflecting soldier; 2: they
/// go back to their sender. Both flags fall when the tree is interrupted or ends.
class SetBulletReflectionFxActionNode final : public AbstractGenericActionNode<WeaponFxModule>
{
    DECLARE_TYPE(SetBulletReflectionFxActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { Stop(); }
    void Terminate() override { Stop(); }

private:
    void SetBulletReflectionFx(WeaponFxModule& fx, bool isReflecting, bool returnToSender);
    void Stop();
};

/// The family of the stop-effect nodes, which differ only in the module whose effects they stop. Parameter 0: the
/// effect's path; 1: the soldier or the set, whose members that are gone are skipped.
template <class FxModule>
class AbstractStopFxActionNode : public AbstractGenericActionNode<FxModule>
{
    DECLARE_TYPE(AbstractStopFxActionNode, AbstractGenericActionNode<FxModule>);

protected:
    bool Complete() override;

private:
    void StopFx(Quillon::Agent& agent, const std::string& fxPath);
};

/// "Art/Fx/Stop/Stop Effect": the effects of abilities.
class StopFxActionNode final : public AbstractStopFxActionNode<AbilityFxModule>
{
    DECLARE_TYPE(StopFxActionNode, AbstractStopFxActionNode<AbilityFxModule>);
};

/// "Art/Fx/Stop/Stop Order Effect": the effects of team orders.
class StopOrderFxActionNode final : public AbstractStopFxActionNode<OrderFxModule>
{
    DECLARE_TYPE(StopOrderFxActionNode, AbstractStopFxActionNode<OrderFxModule>);
};

/// "Art/Fx/Stop/Stop MuzzleFlash Effect": switches the flashes of the running agent's weapon off.
class StopMuzzleFlashFxActionNode final : public AbstractMuzzleFlashFxActionNode
{
    DECLARE_TYPE(StopMuzzleFlashFxActionNode, AbstractMuzzleFlashFxActionNode);

protected:
    bool Complete() override;
};

/// "Art/Fx/Play/Play MuzzleFlash Effect": switches the flashes of the running agent's weapon on, and off again when the
/// tree is interrupted or ends.
class PlayMuzzleFlashFxActionNode final : public AbstractMuzzleFlashFxActionNode
{
    DECLARE_TYPE(PlayMuzzleFlashFxActionNode, AbstractMuzzleFlashFxActionNode);

protected:
    void Terminate() override { ActivateMuzzleFlashFx(false); }
    void Interrupt() override { ActivateMuzzleFlashFx(false); }
    void Start() override;
    bool Complete() override { return ActivateMuzzleFlashFx(true); }
};

/// "Art/Fx/Wait End Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2: the endings to wait for on
/// each, 1 when absent. A soldier on which the effect does not run, or no longer runs, is not waited for.
class WaitFxEndActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(WaitFxEndActionNode, AbstractGenericActionNode);

public:
    struct EndedFxCount
    {
        Quillon::AgentId agentId = 0;
        int current = 0;
        int total = 0;
    };

    /// What one running agent waits for.
    struct Wait
    {
        std::string fxPath;
        std::vector<EndedFxCount> counts;
    };

protected:
    void Start() override;
    bool Complete() override;

private:
    void ListenToFxEnded(Quillon::Agent& target, Wait& wait, int total);
    void OnFxEnded(AbilityFxModule& module, const std::string& path);

    /// Counts as reached every ending that can no longer come, the effect having stopped without one.
    void CountStoppedEffects(Wait& wait);

    /// Unbinds from the module once no agent waits for an ending on its soldier.
    void ReleaseIfSatisfied(AbilityFxModule& module);

    Quillon::PerAgent<Wait> _agentIdToEndedFxCount{this};
};

/// "Art/Feedback/Show Order Selection". Parameter 0: the soldier, whose marker hides again when the tree is
/// interrupted or ends.
class ShowOrderSelectionActionNode final : public AbstractGenericActionNode<FeedbackModule>
{
    DECLARE_TYPE(ShowOrderSelectionActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { HideOrderSelection(); }
    void Terminate() override { HideOrderSelection(); }

private:
    void HideOrderSelection();
};

/// "Art/Feedback/Hide Order Selection". Parameter 0: the soldier whose order-selection marker hides.
class HideOrderSelectionActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(HideOrderSelectionActionNode, ActionBehaviourNode);

protected:
    void OnDispose() override;
    bool Complete() override;

private:
    /// Null for a soldier without one, which is looked up again next time.
    Ref<FeedbackModule> FindFeedbackModule(const Quillon::Agent& agent);

    Quillon::AgentTable<Handle<FeedbackModule>> _agentIdToFeedbackModule;
};

/// "Locomotion/Agent/Set Strafing". Parameter 0: the running agent wants to strafe. The earlier wish comes back when
/// the tree is interrupted or ends. A soldier being placed keeps its wish.
class SetStrafingActionNode final : public AbstractGenericActionNode<SoldierAnimationModule>
{
    DECLARE_TYPE(SetStrafingActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { ResetSetWantStraf(); }
    void Terminate() override { ResetSetWantStraf(); }

private:
    void ResetSetWantStraf();

    Quillon::PerAgent<std::optional<bool>> _agentIdToPreviousStraffingState{this};
};

/// "Locomotion/Agent/Set Sprint". Parameter 0: the wish; 1: the soldier or the set, the running agent when absent.
/// Those soldiers stop wanting to sprint when the tree is interrupted.
class SetSprintActionNode final : public AbstractGenericActionNode<SoldierAnimationModule>
{
    DECLARE_TYPE(SetSprintActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override;

private:
    void SetWantSprint(Quillon::Agent& agent, bool wish);

    Quillon::PerAgent<Quillon::AgentList> sprintAgentByagentId{this};
};

/// "Locomotion/Agent/Stop and Wait". Parameter 0: the soldier, the running agent when absent. Stops its locomotion and
/// waits until it stands still and has finished any turn on the spot.
class StopSoldierActionNode final : public AbstractGenericActionNode<SoldierAnimationModule>
{
    DECLARE_TYPE(StopSoldierActionNode, AbstractGenericActionNode);

public:
    std::string SpecialLog(Quillon::Agent& agent) override;

protected:
    void Start() override;
    bool Complete() override;

private:
    void SoldierStopped(SoldierAnimationModule& module);

    /// By the stopped soldier's id.
    Quillon::PerAgent<bool> _agentIsStopped{this};
    Quillon::PerAgent<std::optional<Quillon::AgentId>> _currentAgentIdToUpdatedAgentId{this};
};

/// "Locomotion/Agent/Stop Blended Lookat": suspends the soldier's aim until the tree is interrupted or ends.
class StopBlendedLookAtActionNode final : public AbstractSetLookAtActionNode
{
    DECLARE_TYPE(StopBlendedLookAtActionNode, AbstractSetLookAtActionNode);

protected:
    bool Complete() override;
    void Interrupt() override { SetBlendedLookat(false); }
    void Terminate() override { SetBlendedLookat(false); }
};

/// "Locomotion/Cover/Set Cover To Cover". Parameter 0: the running agent's move animation follows it every frame.
class SetCoverToCoverActionNode final : public AbstractGenericActionNode<MoveAnimationModule>
{
    DECLARE_TYPE(SetCoverToCoverActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Scenario/Action/Set Hp". Parameter 0: the soldier, the running agent when absent; 1: its hit points.
class SetHpActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(SetHpActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

} // namespace Halberd
