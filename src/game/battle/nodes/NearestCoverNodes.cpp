/*
 * Searches the world's smart objects by layer for a place a soldier can use, checks whether a
 * chosen cover still serves, and gives such a place up again. Both searches settle their inputs in
 * Start, score the unused candidates in one pass, write the winner to output 0 and take it through
 * the agent's SmartObjectModule. They differ when nothing is free: the cover search fails, while
 * the out-of-cover search stays unfinished and looks again. Results pass between the phases of a
 * node in per-agent values, so Start has to run before the phases that read them. Angles are
 * compared as cosines against dot products, where a larger value means a smaller angle.
 */
#include "game/battle/nodes/NearestCoverNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/SmartObjectHelper.h"

#include <limits>
#include <numbers>

namespace Halberd {

namespace {

/// Worked out in double, so that the cosine of a right angle is 0 and not a little below it.
float Cosine(float degrees)
{
    return static_cast<float>(std::cos(degrees * std::numbers::pi / 180));
}

/// The way the cover's scene object faces, or the world's forward for a cover that shows nothing.
Vector3 CoverForward(const Quillon::SmartObject& cover)
{
    return cover.actor ? Math::Normalize(cover.actor->transform.Forward()) : Math::FORWARD;
}

Vector3 ScenePosition(const Quillon::SmartObject& smartObject)
{
    return smartObject.actor ? smartObject.actor->transform.Position() : smartObject.Position();
}

} // namespace

void SearchNearestCoverActionNode::Start()
{
    if (!RequireValidAgent()) {
        return;
    }
    _covers = CurrentAgent().GetEnvironment()->GetSmartObjectsByLayer(SmartObjectHelper::COVER_LAYER);
    // Step only ever raises this flag, so each search has to begin with it lowered.
    _agentIdToFoundCover.Current() = false;
    // The parameter is the full cone, while the dot product measures from the cover's forward to
    // one side, hence the half: 90 degrees gives the cosine of 45, about 0.707.
    _agentIdToCoverDot.Current() = Cosine(NumberParameter(0) * 0.5f);
}

void SearchNearestCoverActionNode::Step()
{
    Quillon::Agent& agent = CurrentAgent();
    // Without a team the list is empty, and the test below then holds for every cover, so the
    // nearest free one wins.
    const Quillon::AgentList opponents = agent.team ? agent.team->GetOpponents() : Quillon::AgentList();
    const float coverDot = _agentIdToCoverDot.Current();

    Ref<Quillon::SmartObject> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Quillon::SmartObject>& cover : _covers) {
        // No exception is made for a cover that the agent itself uses.
        if (cover->NumAgentsUsing() > 0) {
            continue;
        }
        const Vector3 forward = CoverForward(*cover);
        const bool facesEveryOpponent = std::ranges::all_of(opponents, [&](const Ref<Quillon::Agent>& opponent) {
            // An opponent without health or a scene object cannot rule a cover out.
            if (!opponent || !opponent->GetModule<HealthModule>() || !opponent->actor) {
                return true;
            }
            const Vector3 toOpponent = Math::Normalize(opponent->actor->position - cover->Position());
            // With a cone of 90 degrees, an opponent 30 degrees off the front gives 0.866 and
            // passes 0.707; one at 60 degrees gives 0.5 and rejects the cover.
            return Math::Dot(forward, toOpponent) > coverDot;
        });
        if (!facesEveryOpponent) {
            continue;
        }
        const float distance = Math::Distance(agent.actor->position, cover->Position());
        // Strictly less, so of two covers at the same distance the earlier in the layer's list is
        // kept.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = cover;
        }
    }

    if (nearest) {
        _agentIdToFoundCover.Current() = true;
        if (const Ref<Quillon::SmartObjectModule> smartObjects =
                GetModuleFromAgent<Quillon::SmartObjectModule>(&agent)) {
            smartObjects->Use(nearest);
        }
    }
    // Written without a find too, so that the output does not go on naming an earlier cover.
    if (OutputExist(0)) {
        SetOutput<Quillon::SmartObject>(0, nearest);
    }
}

bool SearchNearestCoverActionNode::Complete()
{
    if (!_agentIdToFoundCover.Current()) {
        // Returning false alone would leave the node waiting; the explicit failure ends it.
        Fail();
        return false;
    }
    return true;
}

void SearchNearestOutOfCoverActionNode::Start()
{
    if (!RequireValidAgent(Quillon::WarnOn::CONSOLE)) {
        return;
    }
    BindTreeInteruption();
    BindTreeTerminate();
    Quillon::Agent& agent = CurrentAgent();
    // Stays the source when the parameter is empty or its agent or smart object is missing.
    Vector3 source = agent.actor->position;
    const Quillon::SymbolType sourceType =
        ParametersExist(0) ? GetParametersSymbol(0).type : Quillon::SymbolType::UNDEFINED;
    if (sourceType == Quillon::SymbolType::AGENT) {
        const Ref<Quillon::Agent> sourceAgent = Parameter<Quillon::Agent>(0);
        if (sourceAgent && sourceAgent->actor) {
            source = sourceAgent->actor->position;
        }
    } else if (sourceType == Quillon::SymbolType::VECTOR3) {
        source = Parameter<Vector3>(0);
    } else {
        const Ref<Quillon::SmartObject> sourceObject = ParameterOr<Quillon::SmartObject>(0, nullptr);
        if (sourceObject) {
            source = sourceObject->Position();
        }
    }
    if (!RequireValidParameter(0, Quillon::WarnOn::CONSOLE)) {
        return;
    }
    _agentIdToSourcePosition.Current() = source;
}

// The search is done here and not in Start, so that every further call sees points that were freed
// in the meantime.
bool SearchNearestOutOfCoverActionNode::Complete()
{
    Quillon::Agent& agent = CurrentAgent();
    const Vector3 source = _agentIdToSourcePosition.Current();
    Ref<Quillon::SmartObject> kept;
    float keptScore = std::numeric_limits<float>::infinity();
    for (const Ref<Quillon::SmartObject>& point :
         agent.GetEnvironment()->GetSmartObjectsByLayer(SmartObjectHelper::OUT_OF_COVER_LAYER)) {
        if (point->NumAgentsUsing() > 0) {
            continue;
        }
        const Vector3 position = ScenePosition(*point);
        // Near the source first, then near the agent.
        const float score =
            2 * Math::DistanceSquared(source, position) + Math::DistanceSquared(agent.actor->position, position);
        // The lowest score wins. A point 3 m from the source and 4 m from the agent scores 2 * 9 +
        // 16 = 34 and beats one at 2 m and 6 m, which scores 2 * 4 + 36 = 44: the source weighs
        // double but does not decide alone.
        if (score < keptScore) {
            keptScore = score;
            kept = point;
        }
    }
    // Stored even when empty, so that ForgetHiding does not act on the point of an earlier search.
    _agentIdToSmartObject.Current() = kept;
    if (OutputExist(0)) {
        SetOutput<Quillon::SmartObject>(0, kept);
    }
    if (!kept) {
        return false;
    }
    kept->data->Set<Quillon::Agent>(SmartObjectHelper::DATA_KEY_HIDDEN_AGENT, &agent);
    if (const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(&agent)) {
        smartObjects->Use(kept);
    }
    return true;
}

void SearchNearestOutOfCoverActionNode::ForgetHiding()
{
    // The fallback covers a node that ends before Complete has stored a point.
    if (const Ref<Quillon::SmartObject> point = _agentIdToSmartObject.GetOr(CurrentAgent().id, nullptr)) {
        point->data->Set<Quillon::Agent>(SmartObjectHelper::DATA_KEY_HIDDEN_AGENT, nullptr);
    }
}

void IsCoverValidActionNode::Start()
{
    if (!RequireValidAgent()) {
        return;
    }
    Quillon::Agent& agent = CurrentAgent();
    // Parameters 1 to 4 are read once per agent; while the flag stands, later changes to them have
    // no effect. The target and the cover are read at every step.
    if (_agentInitialized.For(agent)) {
        return;
    }
    _agentIdToWeapon.For(agent) = agent.GetModule<WeaponModule>().Get();
    // Not halved, unlike in the nearest-cover search: 60 degrees gives 0.5 and allows 60 degrees
    // to either side.
    _agentIdToCoverAngle.For(agent) = Cosine(NumberParameter(1));
    _agentIdToTargetAngle.For(agent) = Cosine(NumberParameter(2));
    _agentIdToMinWalkPriotity.For(agent) = NumberParameter(3);
    _agentIdToMinDistTargetCover.For(agent) = NumberParameter(4);
    _agentInitialized.For(agent) = true;
}

void IsCoverValidActionNode::Step()
{
    const Ref<Quillon::Agent> target = Parameter<Quillon::Agent>(0);
    const Ref<Quillon::SmartObject> cover = Parameter<Quillon::SmartObject>(5);
    if (!RequireValidParameters()) {
        return;
    }
    // The null tests must come first, since IsValid takes references and reads the target's scene
    // object.
    if (!target || !target->actor || !cover || !IsValid(CurrentAgent(), *target, *cover)) {
        Fail();
    }
}

bool IsCoverValidActionNode::IsValid(const Quillon::Agent& agent, const Quillon::Agent& target,
                                     const Quillon::SmartObject& cover)
{
    // A smart object that is no cover serves as none.
    const Ref<AbstractCoverSmartObjectComponent> component =
        AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(cover);
    // The agent's own occupation does not count against the cover.
    if (!component || component->IsOccupiedByAnotherAgent(agent)) {
        return false;
    }
    const Vector3 coverPosition = cover.Position();
    const Vector3 coverToTarget = Math::Normalize(target.actor->position - coverPosition);
    if (Math::Dot(CoverForward(cover), coverToTarget) < _agentIdToCoverAngle.For(agent)) {
        return false;
    }
    // A cover this close is accepted at once, without the tests of direction, minimum distance and
    // weapon range below.
    if (Math::Distance(coverPosition, agent.actor->position) < _agentIdToMinWalkPriotity.For(agent)) {
        return true;
    }
    const Vector3 targetToAgent = Math::Normalize(agent.actor->position - target.actor->position);
    const Vector3 targetToCover = Math::Normalize(coverPosition - target.actor->position);
    // The angle is seen from the target: with 90 degrees, a cover on the far side of the target
    // from the agent is refused.
    if (Math::Dot(targetToAgent, targetToCover) < _agentIdToTargetAngle.For(agent)) {
        return false;
    }
    const float targetDistance = Math::Distance(coverPosition, target.actor->position);
    if (targetDistance < _agentIdToMinDistTargetCover.For(agent)) {
        return false;
    }
    const Ref<WeaponModule> weapon = _agentIdToWeapon.For(agent).Get();
    // Without a weapon or its config the range is 0, which refuses every cover at a distance from
    // the target.
    const float maxRange = weapon && weapon->Config() ? weapon->Config()->maxRange : 0.0f;
    return targetDistance <= maxRange;
}

bool FreeCoverActionNode::Complete()
{
    if (!RequireValidAgent(Quillon::WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<Quillon::SmartObject> smartObject = ParameterOr<Quillon::SmartObject>(0, nullptr);
    if (!RequireValidParameter(0, Quillon::WarnOn::CONSOLE)) {
        return false;
    }
    // Nothing to leave counts as done, so a tree can run this node without checking first.
    if (!smartObject) {
        return true;
    }
    Quillon::Agent& agent = CurrentAgent();
    if (const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(&agent)) {
        smartObjects->Cease(smartObject);
    } else {
        smartObject->Deactivate(agent);
    }
    return true;
}

bool AtCoverBehaviourDecorator::IsInterrupt()
{
    Quillon::Agent* agent = FindCurrentAgent();
    const Ref<Quillon::SmartObjectModule> smartObjects =
        agent ? agent->GetModule<Quillon::SmartObjectModule>() : nullptr;
    // A missing agent or module gives false, which does not hold the node back.
    return smartObjects && smartObjects->GetCurrentSmartObject(SmartObjectHelper::COVER_LAYER);
}

} // namespace Halberd
