#pragma once

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

#include <vector>

namespace Halberd {

class AbstractCoverSmartObjectComponent;
class OptimalCoverFinderPostAgentCreationController;

/// Sends a soldier to the best spot of a kind against its current target, and succeeds once it stands there.
/// Parameters, in metres: 1 the least distance from a spot to the nearest opponent soldier, 2 to the nearest teammate,
/// 3 and 4 the least and the most from the soldier itself; 5 and 6 are read and kept for the trees' sake. Output 0:
/// the spot taken. Every spot that passes all tests scores 1, so the first of the finder's list wins. Parameters are
/// read on an agent's first start only.
class AbstractMoveToOptimalCoverActionNode
    : public AbstractGenericActionNode<WeaponModule, Quillon::LocomotionModule, Quillon::NavigationModule,
                                       Quillon::SmartObjectModule, TargetModule, SoldierAnimationModule>
{
    DECLARE_TYPE(AbstractMoveToOptimalCoverActionNode, AbstractGenericActionNode);

public:
    /// 0.5 m, squared: the arrival's tolerance.
    static constexpr float SQR_CLOSE_DISTANCE = 0.25f;
    static constexpr char KEY_JOB_COVER_FINDER[] = "CoverFinder";

    // What a candidate scored; only a positive score is acceptable.
    static constexpr int OCCUPIED = -1;
    static constexpr int TARGET_OUTSIDE_CONE = -2;
    static constexpr int TOO_CLOSE_TO_OPPONENT = -3;
    static constexpr int TOO_CLOSE_TO_TEAMMATE = -4;
    static constexpr int TOO_FAR_FROM_SELF = -5;
    static constexpr int TOO_CLOSE_TO_SELF = -6;
    static constexpr int TARGET_OUT_OF_RANGE = -7;
    static constexpr int ACCEPTABLE = 1;

    /// The score of one candidate for the agent against its target. The agent's parameters must have been read.
    int Score(const AbstractCoverSmartObjectComponent& candidate, const Quillon::Agent& agent,
              const Quillon::Agent& target);

protected:
    virtual const char* coverLayerName() const = 0;
    virtual const char* inverseCoverLayerName() const = 0;
    virtual std::vector<Ref<AbstractCoverSmartObjectComponent>> GetCovers() const = 0;
    virtual void CacheExtraNodeParamettersForAgent(const Quillon::Agent& agent) {}

    void Start() override;
    bool Complete() override;
    void Interrupt() override;
    void Terminate() override;
    void OnDispose() override;

    /// Cosines of half the cover cone, for the node that tests it.
    Quillon::PerAgent<float> _agentIdToCoverAngle{this};
    Handle<OptimalCoverFinderPostAgentCreationController> _coverFinder;

private:
    /// What Complete reports for the agent.
    enum class Progress
    {
        MOVING,
        ARRIVED,
        FAILED
    };

    bool ReadParameters(Quillon::Agent& agent);
    void FindCoverFinder(const Quillon::Agent& agent);
    void Search(Quillon::Agent& agent, Quillon::Agent& target, const Ref<AbstractCoverSmartObjectComponent>& held);
    void KeepHeldCover(Quillon::Agent& agent, AbstractCoverSmartObjectComponent& held);
    void RequestPath(Quillon::Agent& agent, const AbstractCoverSmartObjectComponent& cover);
    void WriteOutput(const AbstractCoverSmartObjectComponent& cover);
    float SqrMaxRange(const Quillon::Agent& agent) const;
    float SqrDistance(const AbstractCoverSmartObjectComponent& cover, const Quillon::Agent& agent);

    void OnDestinationReached(Quillon::LocomotionModule& locomotion);
    void BindArrival(Quillon::Agent& agent);
    void UnbindArrival(Quillon::Agent& agent);

    Quillon::PerAgent<bool> _agentInitialized{this};
    Quillon::PerAgent<float> _agentIdToMinTeammateDistance{this};
    Quillon::PerAgent<float> _agentIdToMinOpponentDistance{this};
    Quillon::PerAgent<float> _agentIdToMinSelfDistance{this};
    Quillon::PerAgent<float> _agentIdToMaxSelfDistance{this};
    Quillon::PerAgent<float> _agentIdToCurrentCoverFactor{this};
    Quillon::PerAgent<float> _agentIdToMinimalEffectiveness{this};
    Quillon::PerAgent<Progress> _agentIdToDestination{this};
    Quillon::PerAgent<Handle<Quillon::Agent>> _agentIdTolastKnownTarget{this};
    Quillon::PerAgent<Ref<AbstractCoverSmartObjectComponent>> _agentIdToCover{this};
};

/// "Locomotion/Cover/Move To Optimal Cover": the best cover of the arena, whose front must face the target within the
/// full cone of parameter 7, in degrees.
class MoveToOptimalCoverActionNode final : public AbstractMoveToOptimalCoverActionNode
{
    DECLARE_TYPE(MoveToOptimalCoverActionNode, AbstractMoveToOptimalCoverActionNode);

protected:
    const char* coverLayerName() const override;
    const char* inverseCoverLayerName() const override;
    std::vector<Ref<AbstractCoverSmartObjectComponent>> GetCovers() const override;
    void CacheExtraNodeParamettersForAgent(const Quillon::Agent& agent) override;
};

/// "Locomotion/Cover/Move To Optimal Out Of Cover": the best firing position in the open.
class MoveToOptimalOutOfCoverActionNode final : public AbstractMoveToOptimalCoverActionNode
{
    DECLARE_TYPE(MoveToOptimalOutOfCoverActionNode, AbstractMoveToOptimalCoverActionNode);

protected:
    const char* coverLayerName() const override;
    const char* inverseCoverLayerName() const override;
    std::vector<Ref<AbstractCoverSmartObjectComponent>> GetCovers() const override;
};

} // namespace Halberd
