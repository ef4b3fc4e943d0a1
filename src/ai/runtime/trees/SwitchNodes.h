#pragma once

#include "ai/runtime/trees/CompositeNodes.h"

namespace Quillon {

/// Sends each agent down the child that is bound to a name of the agent's, and fails when none is.
class NameSwitchBehaviourNode : public CompositeBehaviourNode
{
    DECLARE_TYPE(NameSwitchBehaviourNode, CompositeBehaviourNode);

public:
    /// The name whose child serves the agents that no other binding does.
    static constexpr const char* DEFAULT = "DEFAULT";

    BehaviourState Update() final { return FollowChild(); }

protected:
    void Choose(std::string_view name);

    OrderedMap<std::string, int> _nameToChildId;
};

class JobBehaviourNode final : public NameSwitchBehaviourNode
{
    DECLARE_TYPE(JobBehaviourNode, NameSwitchBehaviourNode);

public:
    void BindJobToBehaviorIndex(std::string jobName, int childId) { _nameToChildId.Set(std::move(jobName), childId); }
    void Initialize() override;
};

class TeamBehaviourNode final : public NameSwitchBehaviourNode
{
    DECLARE_TYPE(TeamBehaviourNode, NameSwitchBehaviourNode);

public:
    void BindTeamToBehaviorIndex(std::string teamName, int childId)
    {
        _nameToChildId.Set(std::move(teamName), childId);
    }
    void Initialize() override;
};

/// Runs the child with the highest score, the first of equals, and fails when none scores above zero.
class ActionCandidateBehaviourNode final : public CompositeBehaviourNode
{
    DECLARE_TYPE(ActionCandidateBehaviourNode, CompositeBehaviourNode);

public:
    using CandidateDelegate = Delegate<float(Agent&)>;

    /// `branchId` is the index of the child.
    void RegisterCandidateDelegate(int branchId, CandidateDelegate candidateDelegate);

    void Initialize() override { SetState(BehaviourState::INITIALIZE); }
    BehaviourState Update() override;

private:
    int FindBestBranch();

    OrderedMap<int, CandidateDelegate> _candidateDelegate;
};

} // namespace Quillon
