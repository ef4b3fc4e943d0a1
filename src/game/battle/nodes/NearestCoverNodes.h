#pragma once

#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

#include <vector>

// The cheap cover nodes: they look through the world's smart objects by layer, without the cover finder.

namespace Halberd {

/// "Locomotion/Cover/Search Nearest Cover": takes the free cover nearest to the agent whose front faces every opponent
/// that has health, within the full cone of parameter 0, in degrees. Output 0: the cover, or none; the node fails
/// without one.
class SearchNearestCoverActionNode final : public AbstractGenericActionNode<Quillon::SmartObjectModule>
{
    DECLARE_TYPE(SearchNearestCoverActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    void Step() override;
    bool Complete() override;
    void OnDispose() override { _covers.clear(); }

private:
    Quillon::PerAgent<bool> _agentIdToFoundCover{this};
    Quillon::PerAgent<float> _agentIdToCoverDot{this};

    /// Taken anew at every start.
    std::vector<Ref<Quillon::SmartObject>> _covers;
};

/// "Locomotion/Cover/Search Nearest Out of cover": takes the free out-of-cover point that is nearest to the source of
/// parameter 0 (an agent, a position or a smart object; the agent itself when empty), and then to the agent. Output 0:
/// the point. It waits while every point is taken.
class SearchNearestOutOfCoverActionNode final : public AbstractGenericActionNode<Quillon::SmartObjectModule>
{
    DECLARE_TYPE(SearchNearestOutOfCoverActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { ForgetHiding(); }
    void Terminate() override { ForgetHiding(); }

private:
    /// The point no longer names the agent as hidden there; the agent keeps it.
    void ForgetHiding();

    Quillon::PerAgent<Vector3> _agentIdToSourcePosition{this};
    Quillon::PerAgent<Ref<Quillon::SmartObject>> _agentIdToSmartObject{this};
};

/// Succeeds while the cover of parameter 5 still serves the agent against the target of parameter 0: free, facing the
/// target within parameter 1 degrees and, unless the agent is nearer to it than parameter 3 metres, with the target
/// within parameter 2 degrees of the line from the agent, at least parameter 4 metres from the cover and within the
/// weapon's range. No tree names it.
class IsCoverValidActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(IsCoverValidActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    void Step() override;

private:
    bool IsValid(const Quillon::Agent& agent, const Quillon::Agent& target, const Quillon::SmartObject& cover);

    Quillon::PerAgent<Handle<WeaponModule>> _agentIdToWeapon{this};
    Quillon::PerAgent<float> _agentIdToCoverAngle{this};
    Quillon::PerAgent<float> _agentIdToTargetAngle{this};
    Quillon::PerAgent<float> _agentIdToMinWalkPriotity{this};
    Quillon::PerAgent<float> _agentIdToMinDistTargetCover{this};
    Quillon::PerAgent<bool> _agentInitialized{this};
};

/// Leaves the smart object of parameter 0; succeeds also without one. One class serves "Locomotion/Cover/Free Cover"
/// and "Locomotion/Cover/Free OutOfCover".
class FreeCoverActionNode : public AbstractGenericActionNode<Quillon::SmartObjectModule>
{
    DECLARE_TYPE(FreeCoverActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

class FreeOutOfCoverActionNode final : public FreeCoverActionNode
{
    DECLARE_TYPE(FreeOutOfCoverActionNode, FreeCoverActionNode);
};

/// "Locomotion/Cover/At Cover": holds its node back while the agent uses a cover. Out-of-cover points do not count.
class AtCoverBehaviourDecorator final : public Quillon::AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(AtCoverBehaviourDecorator, AbstractBehaviourNodeDecorator);

public:
    bool IsInterrupt() override;
};

} // namespace Halberd
