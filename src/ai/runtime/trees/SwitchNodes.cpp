/*
 * Chooses one child per entry, by the agent's job or team name or by score, and then leaves the
 * rest to FollowChild. The name switches choose in Initialize, while the candidate node waits for
 * its first Update.
 */
#include "ai/runtime/trees/SwitchNodes.h"

#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"

namespace Quillon {

void NameSwitchBehaviourNode::Choose(std::string_view name)
{
    // With DEFAULT bound to 0 and Guard to 1, Guard gives 1 and any other name gives 0. Without
    // the DEFAULT binding, other names give NO_CHILD, and the FAILURE state keeps FollowChild from
    // using that as an index.
    const int childId = _nameToChildId.GetOr(name, _nameToChildId.GetOr(DEFAULT, NO_CHILD));
    SetState(childId == NO_CHILD ? BehaviourState::FAILURE : BehaviourState::INITIALIZE);
    Row().childIndex = childId;
}

void JobBehaviourNode::Initialize()
{
    const Job* job = CurrentAgent().job.Get();
    Choose(job ? std::string_view(job->name) : DEFAULT);
}

void TeamBehaviourNode::Initialize()
{
    const Team* team = CurrentAgent().team.Get();
    Choose(team ? std::string_view(team->name) : DEFAULT);
}

void ActionCandidateBehaviourNode::RegisterCandidateDelegate(int branchId, CandidateDelegate candidateDelegate)
{
    _candidateDelegate.Set(branchId, std::move(candidateDelegate));
}

BehaviourState ActionCandidateBehaviourNode::Update()
{
    if (State() == BehaviourState::INITIALIZE) {
        Row().childIndex = FindBestBranch();
        if (Row().childIndex == NO_CHILD) {
            return Become(BehaviourState::FAILURE);
        }
    }
    return FollowChild();
}

int ActionCandidateBehaviourNode::FindBestBranch()
{
    float bestScore = 0.0f;
    int bestBranch = NO_CHILD;
    // Size and position are read anew each round, so a delegate that registers a branch while
    // scoring leaves no stale iterator here.
    for (int index = 0; index < _candidateDelegate.Size(); ++index) {
        const auto [branchId, scoreOf] = _candidateDelegate.begin()[index];
        const float score = scoreOf(CurrentAgent());
        if (score > bestScore) {
            bestScore = score;
            bestBranch = branchId;
        }
    }
    return bestBranch;
}

} // namespace Quillon
