/*
 * Sends agents to cover spots or open firing spots and tracks each walk to its end. Start decides
 * between staying put, going back to the held spot and searching for a new one, and records the
 * result in a per-agent progress entry that Complete polls. A walk outlives Start: RequestPath
 * hands over a path, and OnDestinationReached, bound to the locomotion module, later turns the
 * entry into arrival or failure. Apart from the shared finder handle, node state is kept per
 * agent. The concrete nodes supply the layer names, the candidate list and, for cover, a cone
 * angle. Distances are compared with squared limits.
 */
#include "game/battle/nodes/OptimalCoverNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "base/log/Console.h"
#include "engine/logging/SharedConditionalLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/SmartObjectHelper.h"

#include <numbers>

namespace Halberd {

namespace {

float Square(float value)
{
    return value * value;
}

} // namespace

// The held spot is reused while it still serves; a search runs only when there is a target and the
// held spot is missing or out of weapon range. With neither a target nor a held spot the node
// fails.
void AbstractMoveToOptimalCoverActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    if (!RequireValidAgent()) {
        return;
    }
    Quillon::Agent& agent = CurrentAgent();
    FindCoverFinder(agent);
    if (!ReadParameters(agent)) {
        return;
    }
    // Bound before any path is requested, so that no arrival report can come before the handler is
    // there.
    BindArrival(agent);
    // Clears the outcome of the agent's previous run, which Complete would otherwise report at
    // once.
    _agentIdToDestination.For(agent) = Progress::MOVING;

    Ref<AbstractCoverSmartObjectComponent> held;
    const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(&agent);
    // The spot in use is looked up on this node's own layer, so a spot used on the opposite layer
    // does not count as held.
    if (const Ref<Quillon::SmartObject> used =
            smartObjects ? smartObjects->GetCurrentSmartObject(coverLayerName()) : nullptr) {
        held = AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(*used);
    }
    _agentIdToCover.For(agent) = held;

    const Ref<TargetModule> targeting = GetModuleFromAgent<TargetModule>(&agent);
    const Ref<Quillon::Agent> target = targeting ? targeting->TargetAgent().Get() : nullptr;
    Handle<Quillon::Agent>& lastKnownTarget = _agentIdTolastKnownTarget.For(agent);
    // Shortcut for an agent already standing at its spot with an unchanged target: 0.4 m away
    // gives 0.16, below 0.25, and it has arrived. Two null targets also match, so an idle agent in
    // cover stays there.
    if (held && target == lastKnownTarget.Get() && SqrDistance(*held, agent) < SQR_CLOSE_DISTANCE) {
        _agentIdToDestination.For(agent) = Progress::ARRIVED;
        return;
    }
    lastKnownTarget = target.Get();

    if (!target) {
        if (held) {
            KeepHeldCover(agent, *held);
        } else {
            Fail();
        }
        return;
    }
    // At exactly maximum range the held spot is given up, while Score still accepts a candidate at
    // that distance. Without a weapon the range is 0, so this test sends every agent that has a
    // target into a search.
    if (!held || SqrDistance(*held, *target) >= SqrMaxRange(agent)) {
        Search(agent, *target, held);
    } else {
        KeepHeldCover(agent, *held);
    }
}

// Polls the entry written by Start and its helpers or by the arrival handler. A path that could
// not be found is only marked FAILED earlier; the node itself fails here.
bool AbstractMoveToOptimalCoverActionNode::Complete()
{
    switch (_agentIdToDestination.Current()) {
    case Progress::ARRIVED:
        return true;
    case Progress::FAILED:
        Fail();
        return false;
    case Progress::MOVING:
        return false;
    }
    return false;
}

void AbstractMoveToOptimalCoverActionNode::Interrupt()
{
    Quillon::Agent& agent = CurrentAgent();
    // Unbound before the stop, so that a report raised while stopping cannot change the agent's
    // progress.
    UnbindArrival(agent);
    if (const Ref<Quillon::LocomotionModule> locomotion = GetModuleFromAgent<Quillon::LocomotionModule>(&agent)) {
        locomotion->Stop();
        locomotion->StopCurrentPath();
    }
}

void AbstractMoveToOptimalCoverActionNode::Terminate()
{
    // Releases the handler that Start leaves bound when it returns early with ARRIVED.
    UnbindArrival(CurrentAgent());
}

void AbstractMoveToOptimalCoverActionNode::OnDispose()
{
    // Emptying the handle makes the next Start look the finder up again.
    _coverFinder.Reset();
}

// Distances are squared once here, so that scoring needs no square roots: a minimum of 5 m is
// stored as 25. The initialized flag does double duty, since OnDestinationReached ignores reports
// for agents that lack it.
bool AbstractMoveToOptimalCoverActionNode::ReadParameters(Quillon::Agent& agent)
{
    if (_agentInitialized.For(agent)) {
        return true;
    }
    _agentIdToMinOpponentDistance.For(agent) = Square(NumberParameter(1));
    _agentIdToMinTeammateDistance.For(agent) = Square(NumberParameter(2));
    _agentIdToMinSelfDistance.For(agent) = Square(NumberParameter(3));
    _agentIdToMaxSelfDistance.For(agent) = Square(NumberParameter(4));
    _agentIdToCurrentCoverFactor.For(agent) = NumberParameter(5);
    _agentIdToMinimalEffectiveness.For(agent) = NumberParameter(6);
    _agentIdTolastKnownTarget.For(agent).Reset();
    // Lets a derived node read its own parameters within the same one-time pass.
    CacheExtraNodeParamettersForAgent(agent);
    _agentInitialized.For(agent) = true;
    return RequireValidParameters();
}

// The handle is shared by all agents of the node. While it is empty, each Start tries again, so a
// finder that appears later is still picked up.
void AbstractMoveToOptimalCoverActionNode::FindCoverFinder(const Quillon::Agent& agent)
{
    if (_coverFinder) {
        return;
    }
    const Ref<Quillon::Environment> world = agent.GetEnvironment().Get();
    const Ref<Quillon::Agent> finderAgent = world ? world->GetAgentByTag(KEY_JOB_COVER_FINDER) : nullptr;
    // The body is checked first because the finder component is reached through the agent's actor.
    if (finderAgent && finderAgent->HasBody()) {
        _coverFinder = finderAgent->actor->sceneObject->GetComponent<OptimalCoverFinderPostAgentCreationController>();
    }
}

// Takes the first acceptable candidate, occupies it and starts the walk. The held spot is passed
// in to tell a real change of spot from choosing the same one again.
void AbstractMoveToOptimalCoverActionNode::Search(Quillon::Agent& agent, Quillon::Agent& target,
                                                  const Ref<AbstractCoverSmartObjectComponent>& held)
{
    Ref<AbstractCoverSmartObjectComponent> chosen;
    // Starting at 0 shuts out every rejected candidate, whose scores are negative. The strict
    // comparison below keeps the earlier of two equal scores: for -3, 1, 1 the second candidate is
    // chosen.
    int bestScore = 0;
    // The switch is a compile-time constant, so when it is off no text is formatted per candidate.
    if constexpr (AIModuleConditionalLogger::IS_COVER_SCORE_ON) {
        AIModuleConditionalLogger::InitCoverScoreLog(fmt::format("{0} against {1}:", agent.Name(), target.Name()));
    }
    for (const Ref<AbstractCoverSmartObjectComponent>& candidate : GetCovers()) {
        const int score = Score(*candidate, agent, target);
        if constexpr (AIModuleConditionalLogger::IS_COVER_SCORE_ON) {
            const Ref<Quillon::SmartObject> spot = candidate->smartObject();
            AIModuleConditionalLogger::AppendLineToCoverScoreLog(
                fmt::format("{0} scored {1}", spot ? spot->ToString() : "a spot without smart object", score));
        }
        if (score > bestScore) {
            bestScore = score;
            chosen = candidate;
        }
    }

    // Also reached when there is no finder, since the candidate list is then empty. The held spot,
    // if there is one, stays recorded and is written as the output although the node fails.
    if (!chosen) {
        AIModuleConditionalLogger::LogNoValidCover(agent.Name(), TypeName());
        Fail();
        UnbindArrival(agent);
        if (held) {
            WriteOutput(*held);
        }
        return;
    }

    const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(&agent);
    if (smartObjects) {
        // The spot on the opposite layer is given up before the new one is taken, so the agent
        // does not keep both.
        smartObjects->Cease(inverseCoverLayerName());
        smartObjects->Use(chosen->smartObject());
    }
    // The arrival handler compares the path's end with this entry, so it must name the new spot
    // before the walk begins.
    _agentIdToCover.For(agent) = chosen;
    if (SqrDistance(*chosen, agent) < SQR_CLOSE_DISTANCE) {
        _agentIdToDestination.For(agent) = Progress::ARRIVED;
        UnbindArrival(agent);
    } else {
        if (chosen == held) {
            // Still the best cover, but the soldier has left it: it is walked back to as any other.
            Console::Warning(agent.Name() + " too far from his previous cover. What should we doing in this case ?");
        }
        RequestPath(agent, *chosen);
    }
    // When the same spot is chosen again, output 0 is left as it was.
    if (chosen != held) {
        WriteOutput(*chosen);
    }
}

// Skips scoring altogether: the agent either stands at the spot already or walks back to it.
void AbstractMoveToOptimalCoverActionNode::KeepHeldCover(Quillon::Agent& agent, AbstractCoverSmartObjectComponent& held)
{
    if (SqrDistance(held, agent) < SQR_CLOSE_DISTANCE) {
        _agentIdToDestination.For(agent) = Progress::ARRIVED;
        UnbindArrival(agent);
    } else {
        RequestPath(agent, held);
    }
}

void AbstractMoveToOptimalCoverActionNode::RequestPath(Quillon::Agent& agent,
                                                       const AbstractCoverSmartObjectComponent& cover)
{
    const Ref<Quillon::NavigationModule> navigation = GetModuleFromAgent<Quillon::NavigationModule>(&agent);
    const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(&agent);
    // With an animation module, navigation only computes the path and the animation module walks
    // it below; without one, navigation is told to move the agent itself.
    const std::vector<Vector3> path =
        navigation ? navigation->FindPathTo(cover.coverPosition(), /*move=*/!animation) : std::vector<Vector3>();
    if (path.empty()) {
        // Nowhere to walk: waiting would last for ever.
        _agentIdToDestination.For(agent) = Progress::FAILED;
        UnbindArrival(agent);
        return;
    }
    if (animation) {
        // The flag is true for cover and false for open spots. Wrapping the name in a string_view
        // compares the characters rather than the pointers.
        animation->FollowNewPath(path, std::string_view(coverLayerName()) == SmartObjectHelper::COVER_LAYER);
    }
}

void AbstractMoveToOptimalCoverActionNode::WriteOutput(const AbstractCoverSmartObjectComponent& cover)
{
    if (OutputExist(0)) {
        SetOutput<Quillon::SmartObject>(0, cover.smartObject());
    }
}

// Tests run in a fixed order and the first one that fails gives the score, so a negative value
// names one reason even if others apply too.
int AbstractMoveToOptimalCoverActionNode::Score(const AbstractCoverSmartObjectComponent& candidate,
                                                const Quillon::Agent& agent, const Quillon::Agent& target)
{
    if (candidate.IsOccupiedByAnotherAgent(agent)) {
        return OCCUPIED;
    }
    const auto* cover = Cast<CoverSmartObjectComponent>(&candidate);
    // Only MoveToOptimalCoverActionNode fills the angle entries, so open spots skip the cone test.
    // For unit vectors, a dot product below the cosine means a wider angle: with a 90 degree cone
    // the limit is about 0.707, and a target 60 degrees off gives 0.5 and is rejected.
    if (cover && _agentIdToCoverAngle.Size() > 0 && _coverFinder &&
        _coverFinder->GetDotBetweenCoverForwardAndCoverToAgent(*cover, target) < _agentIdToCoverAngle.For(agent)) {
        return TARGET_OUTSIDE_CONE;
    }
    const OptimalCoverFinderPostAgentCreationController::CloserAgents closer =
        _coverFinder ? _coverFinder->SetCloserAgents(candidate, agent)
                     : OptimalCoverFinderPostAgentCreationController::CloserAgents{
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    if (closer.minOpponentDistance < _agentIdToMinOpponentDistance.For(agent)) {
        return TOO_CLOSE_TO_OPPONENT;
    }
    if (closer.minTeammateDistance < _agentIdToMinTeammateDistance.For(agent)) {
        return TOO_CLOSE_TO_TEAMMATE;
    }
    const float selfDistance = SqrDistance(candidate, agent);
    if (selfDistance > _agentIdToMaxSelfDistance.For(agent)) {
        return TOO_FAR_FROM_SELF;
    }
    // This can reject the spot the agent stands on: with a minimum of 2 m the limit is 4, and a
    // distance of 0 fails it.
    if (selfDistance < _agentIdToMinSelfDistance.For(agent)) {
        return TOO_CLOSE_TO_SELF;
    }
    if (SqrDistance(candidate, target) > SqrMaxRange(agent)) {
        return TARGET_OUT_OF_RANGE;
    }
    return ACCEPTABLE;
}

// A missing weapon or configuration counts as range 0, which puts every spot that is not exactly
// at the target out of range.
float AbstractMoveToOptimalCoverActionNode::SqrMaxRange(const Quillon::Agent& agent) const
{
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&agent);
    const float maxRange = weapon && weapon->Config() ? weapon->Config()->maxRange : 0.0f;
    return Square(maxRange);
}

// Callers compare the result with squared limits, so both branches have to yield squared metres.
float AbstractMoveToOptimalCoverActionNode::SqrDistance(const AbstractCoverSmartObjectComponent& cover,
                                                        const Quillon::Agent& agent)
{
    if (_coverFinder) {
        return _coverFinder->GetDistance(cover, agent);
    }
    return Math::DistanceSquared(cover.coverPosition(), agent.actor->position);
}

void AbstractMoveToOptimalCoverActionNode::BindArrival(Quillon::Agent& agent)
{
    if (const Ref<Quillon::LocomotionModule> locomotion = GetModuleFromAgent<Quillon::LocomotionModule>(&agent)) {
        locomotion->destinationReached.Bind({this, &AbstractMoveToOptimalCoverActionNode::OnDestinationReached});
    }
}

void AbstractMoveToOptimalCoverActionNode::UnbindArrival(Quillon::Agent& agent)
{
    if (const Ref<Quillon::LocomotionModule> locomotion = GetModuleFromAgent<Quillon::LocomotionModule>(&agent)) {
        locomotion->destinationReached.Unbind({this, &AbstractMoveToOptimalCoverActionNode::OnDestinationReached});
    }
}

// Reports can concern other paths than the one to the chosen spot. Those that end elsewhere are
// ignored, with the handler left bound and the progress unchanged.
void AbstractMoveToOptimalCoverActionNode::OnDestinationReached(Quillon::LocomotionModule& locomotion)
{
    // A report for an agent that the node has forgotten since it was disposed.
    const Ref<Quillon::Agent> agent = locomotion.owner.Get();
    if (!agent || !_agentInitialized.GetOr(agent->id, false)) {
        return;
    }
    const Ref<Quillon::LocomotionModule::Path>& path = locomotion.CurrentPath();
    if (!path || path->GetNumNodes() == 0) {
        _agentIdToDestination.For(*agent) = Progress::FAILED;
        return;
    }
    const Ref<AbstractCoverSmartObjectComponent> held = _agentIdToCover.GetOr(agent->id, nullptr);
    if (!held) {
        return;
    }
    // Copied by value, because it is needed again after the path has been stopped below.
    const Vector3 end = path->PresentNodes().back()->content;
    if (Math::DistanceSquared(end, held->coverPosition()) >= SQR_CLOSE_DISTANCE) {
        return;
    }
    UnbindArrival(*agent);
    locomotion.Stop();
    locomotion.StopCurrentPath();
    // The path ending at the spot is not enough; the agent must be near that end as well. If it
    // stopped 0.6 m short, 0.36 exceeds 0.25 and the walk has failed.
    const bool isThere = Math::DistanceSquared(end, agent->actor->position) <= SQR_CLOSE_DISTANCE;
    _agentIdToDestination.For(*agent) = isThere ? Progress::ARRIVED : Progress::FAILED;
}

const char* MoveToOptimalCoverActionNode::coverLayerName() const
{
    return SmartObjectHelper::COVER_LAYER;
}

const char* MoveToOptimalCoverActionNode::inverseCoverLayerName() const
{
    return SmartObjectHelper::OUT_OF_COVER_LAYER;
}

std::vector<Ref<AbstractCoverSmartObjectComponent>> MoveToOptimalCoverActionNode::GetCovers() const
{
    if (!_coverFinder) {
        return {};
    }
    // Copies the list in the finder's order, which decides between equally good spots.
    return {_coverFinder->covers().begin(), _coverFinder->covers().end()};
}

void MoveToOptimalCoverActionNode::CacheExtraNodeParamettersForAgent(const Quillon::Agent& agent)
{
    // Parameter 7 is the full cone in degrees, so it is converted to radians and halved: 90
    // becomes about 0.785, whose cosine is about 0.707. Score can then compare dot products
    // directly.
    const float halfAngle = NumberParameter(7) * std::numbers::pi_v<float> / 180 * 0.5f;
    _agentIdToCoverAngle.For(agent) = std::cos(halfAngle);
}

const char* MoveToOptimalOutOfCoverActionNode::coverLayerName() const
{
    return SmartObjectHelper::OUT_OF_COVER_LAYER;
}

// Mirrors the cover node's pair of layers, so taking an open spot releases the cover and the other
// way round.
const char* MoveToOptimalOutOfCoverActionNode::inverseCoverLayerName() const
{
    return SmartObjectHelper::COVER_LAYER;
}

std::vector<Ref<AbstractCoverSmartObjectComponent>> MoveToOptimalOutOfCoverActionNode::GetCovers() const
{
    if (!_coverFinder) {
        return {};
    }
    return {_coverFinder->outOfCovers().begin(), _coverFinder->outOfCovers().end()};
}

} // namespace Halberd
