#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

class LocomotionModule;
class Polygon;
template <class T>
class GraphNode;

/// An action on the agent's locomotion, which leaves an agent without one alone.
class LocomotionFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(LocomotionFSMAction, AbstractFSMAction);

    void Evaluate() final;
    virtual void Drive(LocomotionModule& locomotion) = 0;
};

/// Parameter: an agent, a smart object or a point, whose place is taken once in each visit. A stop of the machine halts
/// the agent, but leaving the state does not.
class MoveToStaticFsmAction : public LocomotionFSMAction
{
    DECLARE_TYPE(MoveToStaticFsmAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
    void Interupt() override;
};

/// Parameters: the destination, and how far it must have moved since the last order for a new one to be given.
class MoveToDynamicFSMAction final : public MoveToStaticFsmAction
{
    DECLARE_TYPE(MoveToDynamicFSMAction, MoveToStaticFsmAction);

    struct Chase
    {
        Vector3 lastDestination;
        float sqrDelta = 0.0f;
    };

    void Initialize() override;
    void Drive(LocomotionModule& locomotion) override;

    PerAgent<Chase> _chase{this};
};

/// Wanders from polygon to polygon of the agent's mesh. Parameter: the reach of each move when it has no mesh, read at
/// the first entry.
class ExploreFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(ExploreFSMAction, LocomotionFSMAction);

    using Area = GraphNode<Polygon>;

    struct Wandering
    {
        std::optional<float> criticalDistance;
        Ref<Area> lastNode;
        bool isOrdering = false;
    };

    void Initialize() override;
    void Drive(LocomotionModule& locomotion) override;
    void Terminate() override { Listen(false); }
    void Interupt() override { Listen(false); }

    void Listen(bool isListening);
    void Wander(LocomotionModule& locomotion);
    Ref<Area> ChooseArea(const Agent& agent, const Ref<Area>& area);

    PerAgent<Wandering> _wandering{this};
};

/// Parameter: the key of a navigation support. An unknown one leaves the agent without any.
class DefineNavigationSupportFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(DefineNavigationSupportFSMAction, AbstractFSMAction);

    void Evaluate() override;
};

/// Parameter: the key of one of the world's waypoint graphs.
class FollowWaypointGraphFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(FollowWaypointGraphFSMAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
};

class StopFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(StopFSMAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
};

class SetTargetSpeedFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(SetTargetSpeedFSMAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
};

class SetMaxSpeedFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(SetMaxSpeedFSMAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
};

class SetAngularSpeedFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(SetAngularSpeedFSMAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
};

/// Parameters: the factors of acceleration, of deceleration and of stopping.
class SetSpeedScaleFSMAction final : public LocomotionFSMAction
{
    DECLARE_TYPE(SetSpeedScaleFSMAction, LocomotionFSMAction);

    void Drive(LocomotionModule& locomotion) override;
};

} // namespace Quillon
