#pragma once

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

class BattleCinematicModel;
class BattleCinematicService;

/// "Art/Animation/Cinematic/Is Order Cinematic Available". Parameter 0: the order's effect. Succeeds when the player's
/// side may see that order's cinematic now; the enemy's never does.
class IsOrderCinematicAvailableActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(IsOrderCinematicAvailableActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    bool Complete() override;
    void OnDispose() override { _battleCinematicService = nullptr; }

private:
    Handle<BattleCinematicService> _battleCinematicService;
};

/// "Art/Animation/Cinematic/Start Order Cinematic". Parameter 0: the agent or the set that the cinematic shows;
/// 1: the order's effect; 2: the order, whose name is the camera's clip. An order of the enemy's side is only
/// announced. The node takes two updates, whether a cinematic was launched or not.
class StartOrderCinematicActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(StartOrderCinematicActionNode, ActionBehaviourNode);

public:
    /// The updates that the node takes.
    static constexpr int STEP_COUNT = 2;

protected:
    void Start() override;
    bool Complete() override;

private:
    Quillon::AgentList _cinematicAgents;
    Quillon::PerAgent<int> _currentAgentToStepCount{this};
};

/// "Art/Animation/Cinematic/Stop Order Cinematic". Parameter 0: the agent or the set; 1: the order's effect.
class StopOrderCinematicActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(StopOrderCinematicActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;

private:
    Quillon::AgentList _cinematicAgents;
};

/// "Art/Animation/Cinematic/Soldier Cinematic". Parameter 0: the soldier; 1: the state that its animator plays again
/// when the cinematic ends; 2: that state's length; 3: the effect that goes with it.
class StartSoldierCinematicActionNode final
    : public AbstractGenericActionNode<Quillon::BlackboardModule, Quillon::AnimationModule>
{
    DECLARE_TYPE(StartSoldierCinematicActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void OnDispose() override { _battleCinematicService = nullptr; }

private:
    Handle<BattleCinematicService> _battleCinematicService;
};

/// "Art/Animation/Cinematic/Is Soldier Cinematic Available". Parameter 0: the soldier. Succeeds when its one-time
/// ability cinematic is due: tutorials are on, the device has not shown it, and the battle is the mission that the
/// constants give for the soldier.
class IsSoldierAbilityCinematicAvailableActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule>
{
    DECLARE_TYPE(IsSoldierAbilityCinematicAvailableActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Scenario/Action/Flash Cinematic". Parameter 0: the seconds that the flash stays; 1: the seconds of its fade-out;
/// 2: the fade-out's curve; 3: the seconds before it comes.
class FlashCinematicActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FlashCinematicActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
    void OnDispose() override { _battleCinematicModel = nullptr; }

private:
    Handle<BattleCinematicModel> _battleCinematicModel;
};

} // namespace Halberd
