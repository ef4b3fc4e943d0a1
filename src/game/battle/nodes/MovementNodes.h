#pragma once

#include "ai/nodes/trees/LocomotionNodes.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

// The nodes that move or place a soldier outside the cover search.

namespace Halberd {

/// "Locomotion/Agent/Run Away From [Agent]". Parameter 0: the agent to flee from; 1: how far, in metres, a new flee
/// point must lie from the last one to be sent; 2: the safe distance, in metres, at which the node succeeds.
class RunAwayActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(RunAwayActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    void Step() override;
    bool Complete() override;
    void Interrupt() override;
    void Terminate() override;

private:
    Quillon::PerAgent<Handle<Quillon::LocomotionModule>> _agentIdToLocomotion{this};
    Quillon::PerAgent<Handle<Quillon::NavigationModule>> _agentIdToNavigation{this};
    Quillon::PerAgent<float> _agentIdToSqrDelta{this};
    Quillon::PerAgent<float> _agentIdToSqrMinDist{this};
    Quillon::PerAgent<Vector3> _agentIdToLastRunAwayPos{this};
    Quillon::PerAgent<Handle<Quillon::Agent>> _agentIdToCurrentTarget{this};
    Quillon::PerAgent<bool> _agentIdToComplete{this};
};

/// "Locomotion/Last Move [Agent]". Parameter 0: the destination, an agent, a smart object or a point. Takes the last
/// walk step onto it, and once the soldier stands still settles it on the cover or out-of-cover point that it uses.
class LastMoveActionNode final
    : public AbstractGenericActionNode<SoldierAnimationModule, Quillon::LocomotionModule, Quillon::SmartObjectModule>
{
    DECLARE_TYPE(LastMoveActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void InherentInterrupt() override {}

private:
    std::optional<Vector3> FindDestination();

    Quillon::PerAgent<std::optional<Vector3>> destinationByAgentId{this};
};

/// "Locomotion/Agent/Move To [Static] with offset". Parameter 0: the destination, as for "Move To [Static]"; 1: the
/// lateral offset of the path. Leaves the soldier's cover, walks there, and corrects the last centimetres by single
/// walk steps until it stands within 0.2 m.
class MoveStaticWithOffestActionNode final : public Quillon::MoveStaticActionNode
{
    DECLARE_TYPE(MoveStaticWithOffestActionNode, MoveStaticActionNode);

public:
    /// Squared: 0.2 m.
    static constexpr float DEFAULT_PRECISION = 0.04f;

protected:
    void Start() override;
    bool Complete() override;

private:
    Quillon::PerAgent<Handle<SoldierAnimationModule>> _agentIdToStrafingModule{this};
    Quillon::PerAgent<Handle<Quillon::SmartObjectModule>> _agentIdToSmartObjectModule{this};
    Quillon::PerAgent<std::optional<Vector3>> _agentIdToDestination{this};

    /// False for a soldier that was on the spot already, whose path therefore never ends.
    Quillon::PerAgent<bool> _agentIdToFollowsPath{this};
};

/// "Locomotion/Deploy/Snap [Agent]". Parameter 0: the agent to place; 1: the point, a position or a smart object. The
/// agent keeps its height.
class SnapAgentActionNode final : public AbstractGenericActionNode<Quillon::LocomotionModule>
{
    DECLARE_TYPE(SnapAgentActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Scenario/Action/Move In Sandbox". Parameter 0, optional: the agent to move, the running agent otherwise; 1: where.
/// Writes the point under "TargetPosition" and tags the agent "MOVE", for its tree to walk there.
class MoveInSandboxActionNode final
    : public AbstractGenericActionNode<Quillon::BlackboardModule, Quillon::ArchetypeModule>
{
    DECLARE_TYPE(MoveInSandboxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Locomotion/Agent/Find Position Between Agent". Parameters 0 and 1: agents A and B; 2: the factor; 3, optional:
/// true when the factor is a distance in metres from A, rather than a share of the way. Output 0: the point on the
/// ground.
class FindGroundPositionBetweenTwoAgentActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FindGroundPositionBetweenTwoAgentActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
};

/// "Art/Arena/Find Anchor". Parameter 0: the anchors' smart-object layer; 1, optional: true to take anchors behind
/// the agent too. Output 0: the first free anchor in front of the agent, or else the layer's first anchor.
class FindArenaAnchorActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FindArenaAnchorActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;

private:
    static bool IsInFront(const Quillon::Agent& agent, const Quillon::SmartObject& anchor);
};

} // namespace Halberd
