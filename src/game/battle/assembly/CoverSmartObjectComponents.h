#pragma once

#include "ai/runtime/smart-objects/AbstractSmartObjectComponent.h"
#include "base/math/Vector.h"

#include <string>

namespace Quillon {
class LocomotionModule;
class SmartObject;
class SmartObjectModule;
} // namespace Quillon

namespace Halberd {

class HealthModule;
class ITurnOnSpotSource;
class SoldierAnimationModule;

/// A spot that one soldier at a time takes up: a cover in the arena, or a firing position without one. It follows the
/// occupant's moves, and once the occupant really stands on the spot it raises coverReached and applies the spot's
/// effect. The occupant's death frees it.
class AbstractCoverSmartObjectComponent : public Quillon::AbstractSmartObjectComponent
{
    DECLARE_TYPE(AbstractCoverSmartObjectComponent, AbstractSmartObjectComponent);

public:
    /// Raised once per arrival, with the occupant's smart-object module.
    Signal<Quillon::SmartObjectModule&, AbstractCoverSmartObjectComponent&> coverReached;

    explicit AbstractCoverSmartObjectComponent(Quillon::SmartObject& smartObject);

    /// The cover component of a smart object; logs an error and gives null for one that has none.
    static Ref<AbstractCoverSmartObjectComponent> GetComponentFromSmartObject(const Quillon::SmartObject& smartObject);

    Ref<Quillon::SmartObject> smartObject() const;
    Quillon::Agent* currentAgent() const { return _currentAgent.Get(); }
    bool isCoverReached() const { return _isCoverReached; }
    Vector3 coverPosition() const;

    bool IsOccupiedByAnotherAgent(const Quillon::Agent& agent) const;

    /// Puts the occupant on the spot, unless it is turning on the spot (then once the turn is over) or is there
    /// already.
    void TryPutAgentOnCover();

    bool Initialize(Quillon::Agent&) override { return true; }
    void Activate(Quillon::Agent& agent) override;
    void Deactivate(Quillon::Agent& agent) override;

protected:
    /// The occupant's blackboard entry that points at the spot.
    virtual const char* _blackboardKey() const = 0;
    virtual void ApplyCoverOnAgent() = 0;

    void OnDispose() override;

private:
    /// Within 0.2 units of the spot.
    bool IsClose(const Quillon::Agent& agent) const;

    /// Follows the occupant's next moves until it stops on the spot.
    void WaitForArrival(Quillon::Agent& agent);
    void MissArrival(Quillon::LocomotionModule& locomotion);

    void OnMoved(Quillon::LocomotionModule& locomotion);
    void OnStopped(Quillon::LocomotionModule& locomotion);
    void OnDestinationReached(Quillon::LocomotionModule& locomotion);
    void OnSoldierMovementStopped(SoldierAnimationModule& animation);
    void OnTurnOnSpotChanged(ITurnOnSpotSource& source);
    void OnKilled(HealthModule& health);

    void ListenToArrival(Quillon::LocomotionModule& locomotion);
    void StopListeningToArrival(Quillon::LocomotionModule& locomotion);

    Handle<Quillon::SmartObject> _smartObject;
    Handle<Quillon::Agent> _currentAgent;
    bool _isCoverReached = false;
};

/// A spot whose occupant gets the grid bonus of its slot.
class GridBonusSmartObjectComponent : public AbstractCoverSmartObjectComponent
{
    DECLARE_TYPE(GridBonusSmartObjectComponent, AbstractCoverSmartObjectComponent);

public:
    using AbstractCoverSmartObjectComponent::AbstractCoverSmartObjectComponent;

    static void AddGridBonus(Quillon::Agent& agent);

protected:
    void ApplyCoverOnAgent() override;
};

/// How a soldier's body takes a cover.
enum class CoverAnimationEnum
{
    Default = 0,
    Vertical = 1,
    None = 2,
};

/// A cover of the arena. A soldier that may take cover crouches behind it, and stands up when it leaves.
class CoverSmartObjectComponent final : public GridBonusSmartObjectComponent
{
    DECLARE_TYPE(CoverSmartObjectComponent, GridBonusSmartObjectComponent);

public:
    /// The key of the flag that a destroyed cover gets in its own data.
    static constexpr char DESTROY[] = "Destroy";
    static constexpr char CROUCH[] = "Crouch";
    static constexpr char STAND[] = "Stand";

    /// Renames the cover's scene object after the smart object's id and the index, as Cover_12_3.
    CoverSmartObjectComponent(Quillon::SmartObject& smartObject, CoverAnimationEnum coverAnimation, int coverIndex);

    CoverAnimationEnum coverAnimationEnum() const { return _coverAnimationEnum; }
    int coverIndex() const { return _coverIndex; }

    void Deactivate(Quillon::Agent& agent) override;
    std::string ToString() const;

protected:
    const char* _blackboardKey() const override;
    void ApplyCoverOnAgent() override;

private:
    CoverAnimationEnum _coverAnimationEnum;
    int _coverIndex;
};

/// A firing position in the open.
class OutOfCoverSmartObjectComponent final : public GridBonusSmartObjectComponent
{
    DECLARE_TYPE(OutOfCoverSmartObjectComponent, GridBonusSmartObjectComponent);

public:
    /// Whether the deployment may place a soldier here.
    bool allowDeployment;

    OutOfCoverSmartObjectComponent(Quillon::SmartObject& smartObject, bool canDeploy);

    std::string ToString() const;

protected:
    const char* _blackboardKey() const override;
};

} // namespace Halberd
