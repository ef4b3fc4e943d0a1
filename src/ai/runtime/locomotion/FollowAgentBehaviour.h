#pragma once

#include "ai/runtime/brains/AbstractReactiveBehaviour.h"
#include "base/math/Vector.h"

namespace Quillon {

class LocomotionModule;

/// Keeps an agent near a leader: it hurries when it is far, keeps pace in its slot beside the leader when it is near,
/// and halts when it is there. Both agents need a body and a locomotion module.
class FollowAgentBehaviour final : public AbstractReactiveBehaviour
{
    DECLARE_TYPE(FollowAgentBehaviour, AbstractReactiveBehaviour);

public:
    /// The offset is the slot, in the leader's frame, and `optimalDist` how far beyond it the follower is still near.
    FollowAgentBehaviour(Handle<Agent> followedAgent, float optimalDist, Vector3 offset);

    void Initialize(Agent& owner) override;
    void CheckDistance(Agent& owner);
    void SearchPath(Agent& owner);

private:
    Vector3 ComputeTarget(const Agent& owner) const;

    Handle<Agent> _followedAgent;
    Handle<LocomotionModule> _followedLocomotion;
    Handle<LocomotionModule> _locomotion;

    Vector3 _offset;
    float _sqrOptimalDist;
    /// Nearer to its target than this, the follower stands still.
    float _sqrDistToStart = 1.0f;
    /// Nearer to the leader than this, the two almost touch.
    float _bodySqrMagnitude = 0.0f;
    Vector3 _targetPosition;
};

} // namespace Quillon
