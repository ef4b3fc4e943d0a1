/*
 * Collects the world's cover and out-of-cover spots and serves cached geometric measures between
 * spots and agents. Spots present at initialization are registered first, and signals of the world
 * bring later arrivals and removals; a spot whose component is not there yet is listed once it
 * comes. The lists and the id maps describe the same spots and must change together. Each measure
 * looks for a recent entry under its ids, and otherwise computes a new one and stores it with the
 * current real time. Disposal unbinds from the world before it empties everything.
 */
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TeamHelper.h"

#include <limits>

namespace Halberd {

namespace {

/// Where the spot stands in the scene, or where the world has it when it shows nothing.
Vector3 ScenePosition(const Quillon::SmartObject& smartObject)
{
    return smartObject.actor ? smartObject.actor->transform.Position() : smartObject.Position();
}

Vector3 ScenePosition(const AbstractCoverSmartObjectComponent& cover)
{
    const Ref<Quillon::SmartObject> smartObject = cover.smartObject();
    return smartObject ? ScenePosition(*smartObject) : cover.coverPosition();
}

uint32_t SmartObjectId(const AbstractCoverSmartObjectComponent& cover)
{
    const Ref<Quillon::SmartObject> smartObject = cover.smartObject();
    return smartObject ? smartObject->id : 0;
}

} // namespace

bool OptimalCoverFinderPostAgentCreationController::IsFresh(double date)
{
    // A value dated 10.0 is reused up to about 10.2 and computed anew at 10.3; the same limit
    // serves all three caches.
    return Engine::Time::RealTime() <= date + DATE_TIME_LIMIT;
}

void OptimalCoverFinderPostAgentCreationController::PostInitialization(Quillon::Agent& agent)
{
    const Ref<Quillon::Environment> world = agent.GetEnvironment().Get();
    if (!world) {
        return;
    }
    _environment = world.Get();
    for (const Ref<Quillon::SmartObject>& smartObject : world->GetSmartObjectsByLayer(SmartObjectHelper::COVER_LAYER)) {
        RegisterCover(*smartObject);
    }
    for (const Ref<Quillon::SmartObject>& smartObject :
         world->GetSmartObjectsByLayer(SmartObjectHelper::OUT_OF_COVER_LAYER)) {
        RegisterOutOfCover(*smartObject);
    }
    // Bound after the two loops, which have taken the spots that are already there; both stay
    // bound until StopListeningToWorld.
    world->smartObjectAdded.Bind({this, &OptimalCoverFinderPostAgentCreationController::OnSmartObjectAdded});
    world->smartObjectRemoved.Bind({this, &OptimalCoverFinderPostAgentCreationController::OnSmartObjectRemoved});

    // The nodes ask for the lists for as long as the battle lasts.
    destroyAfterInitialization = false;

    for (const char* teamName : {TeamHelper::BLUE, TeamHelper::RED}) {
        // A team that the world lacks is kept as an empty handle, which SetCloserAgents treats as
        // a side without soldiers.
        _teamNameToTeam.Set(teamName, world->GetTeamByName(teamName).Get());
    }
}

void OptimalCoverFinderPostAgentCreationController::RegisterCover(Quillon::SmartObject& smartObject)
{
    if (const Ref<CoverSmartObjectComponent> cover = smartObject.GetComponent<CoverSmartObjectComponent>()) {
        MakeCoverReady(cover);
        return;
    }
    // The spot can enter the world before its cover component is attached, so it is listed only
    // when OnComponentAdded hears of that component.
    smartObject.componentAdded.Bind({this, &OptimalCoverFinderPostAgentCreationController::OnComponentAdded});
}

void OptimalCoverFinderPostAgentCreationController::RegisterOutOfCover(Quillon::SmartObject& smartObject)
{
    if (const Ref<OutOfCoverSmartObjectComponent> outOfCover =
            smartObject.GetComponent<OutOfCoverSmartObjectComponent>()) {
        MakeOutOfCoverReady(outOfCover);
        return;
    }
    smartObject.componentAdded.Bind({this, &OptimalCoverFinderPostAgentCreationController::OnComponentAdded});
}

void OptimalCoverFinderPostAgentCreationController::OnComponentAdded(Quillon::SmartObject& smartObject,
                                                                     Quillon::AbstractSmartObjectComponent& component)
{
    const decltype(smartObject.componentAdded)::Listener listener{
        this, &OptimalCoverFinderPostAgentCreationController::OnComponentAdded};
    // The types are compared exactly, which misses no subclass because both classes are final.
    // Other components leave the listener bound, since the awaited one may still follow.
    if (&component.GetType() == &TypeOf<OutOfCoverSmartObjectComponent>()) {
        smartObject.componentAdded.Unbind(listener);
        MakeOutOfCoverReady(Cast<OutOfCoverSmartObjectComponent>(&component));
    } else if (&component.GetType() == &TypeOf<CoverSmartObjectComponent>()) {
        smartObject.componentAdded.Unbind(listener);
        MakeCoverReady(Cast<CoverSmartObjectComponent>(&component));
    }
}

void OptimalCoverFinderPostAgentCreationController::MakeCoverReady(const Ref<CoverSmartObjectComponent>& cover)
{
    const Ref<Quillon::SmartObject> smartObject = cover->smartObject();
    if (!smartObject) {
        return;
    }
    // A spot without a scene object has no facing of its own and takes the constant forward
    // direction.
    const Vector3 forward = smartObject->actor ? smartObject->actor->transform.Forward() : Math::FORWARD;
    _coverIdToCover.Set(smartObject->id, cover);
    // Kept at length 1, so that its dot product with another unit vector is the cosine of the
    // angle between them.
    _coverIdToNormalizedForward.Set(smartObject->id, Math::Normalize(forward));
    _covers.push_back(cover);
}

void OptimalCoverFinderPostAgentCreationController::MakeOutOfCoverReady(
    const Ref<OutOfCoverSmartObjectComponent>& outOfCover)
{
    const Ref<Quillon::SmartObject> smartObject = outOfCover->smartObject();
    if (!smartObject) {
        return;
    }
    _outOfCoverIdToOutOfCover.Set(smartObject->id, outOfCover);
    _outOfCovers.push_back(outOfCover);
}

void OptimalCoverFinderPostAgentCreationController::OnSmartObjectAdded(Quillon::SmartObject& smartObject)
{
    if (smartObject.layer == SmartObjectHelper::COVER_LAYER) {
        RegisterCover(smartObject);
    } else if (smartObject.layer == SmartObjectHelper::OUT_OF_COVER_LAYER) {
        RegisterOutOfCover(smartObject);
    }
}

void OptimalCoverFinderPostAgentCreationController::OnSmartObjectRemoved(Quillon::SmartObject& smartObject)
{
    if (smartObject.layer == SmartObjectHelper::COVER_LAYER) {
        // The component is looked up before its map entry goes, because the list is searched by
        // component and not by id.
        if (const Ref<CoverSmartObjectComponent> cover = _coverIdToCover.GetOr(smartObject.id, nullptr)) {
            std::erase(_covers, cover);
        }
        _coverIdToCover.Remove(smartObject.id);
        _coverIdToNormalizedForward.Remove(smartObject.id);
    } else if (smartObject.layer == SmartObjectHelper::OUT_OF_COVER_LAYER) {
        if (const Ref<OutOfCoverSmartObjectComponent> outOfCover =
                _outOfCoverIdToOutOfCover.GetOr(smartObject.id, nullptr)) {
            std::erase(_outOfCovers, outOfCover);
        }
        _outOfCoverIdToOutOfCover.Remove(smartObject.id);
    }
    // The spot may leave while its component is still awaited, and the listener would otherwise
    // stay bound to it.
    smartObject.componentAdded.Unbind({this, &OptimalCoverFinderPostAgentCreationController::OnComponentAdded});
}

float OptimalCoverFinderPostAgentCreationController::GetDistance(const AbstractCoverSmartObjectComponent& cover,
                                                                 const Quillon::Agent& agent)
{
    const CoverAndAgentKey key{SmartObjectId(cover), agent.id};
    if (const Dated<float>* cached = _coverToAgentKeyToDistance.Find(key); cached && IsFresh(cached->date)) {
        return cached->value;
    }
    // A limit to compare with must be squared too: from (0, 0, 0) to (3, 0, 4) this gives 25, not
    // 5. Both kinds of spot share this cache, keyed by the smart object's id.
    const float distance = Math::DistanceSquared(agent.actor->position, ScenePosition(cover));
    _coverToAgentKeyToDistance.Set(key, {distance, Engine::Time::RealTime()});
    return distance;
}

float OptimalCoverFinderPostAgentCreationController::GetDotBetweenCoverForwardAndCoverToAgent(
    const CoverSmartObjectComponent& cover, const Quillon::Agent& agent)
{
    const uint32_t coverId = SmartObjectId(cover);
    const CoverAndAgentKey key{coverId, agent.id};
    if (const Dated<float>* cached = _coverAndAgentKeyToCoverToAgentDot.Find(key); cached && IsFresh(cached->date)) {
        return cached->value;
    }
    const Vector3 coverToAgent = Math::Normalize(agent.actor->position - ScenePosition(cover));
    // The cover must have gone through MakeCoverReady, which stores its forward. For a cover at
    // the origin facing (0, 0, 1) and an agent at (3, 0, 4), the direction is (0.6, 0, 0.8) and
    // the dot 0.8.
    const float dot = Math::Dot(_coverIdToNormalizedForward.At(coverId), coverToAgent);
    _coverAndAgentKeyToCoverToAgentDot.Set(key, {dot, Engine::Time::RealTime()});
    return dot;
}

bool OptimalCoverFinderPostAgentCreationController::IsTargetInsideCoverCurrentAgentArea(
    const Quillon::Agent& current, const Quillon::Agent& target, const AbstractCoverSmartObjectComponent& cover)
{
    // Both agent ids are packed into one number, the current agent in the upper 32 bits: ids 3 and
    // 7 give 3 * 2^32 + 7 = 12884901895. Swapped roles give another key, as they must, because the
    // answer can differ by role.
    const CurrentTargetCoverKey key{(uint64_t{current.id} << 32) | target.id, SmartObjectId(cover)};
    if (const Dated<bool>* cached = _curentTargetCoverKeyToBehind.Find(key); cached && IsFresh(cached->date)) {
        return cached->value;
    }
    const Vector3 targetToCurrent = Math::Normalize(current.actor->position - target.actor->position);
    const Vector3 targetToCover = Math::Normalize(cover.coverPosition() - target.actor->position);
    // Seen from a target at x = 0, an agent at x = -5 and a cover at x = 5 lie in opposite
    // directions, so the dot is -1 and the result true. With both on one side it is 1 and false,
    // and an exact right angle gives 0, also false.
    const bool isInside = Math::Dot(targetToCurrent, targetToCover) < 0;
    _curentTargetCoverKeyToBehind.Set(key, {isInside, Engine::Time::RealTime()});
    return isInside;
}

OptimalCoverFinderPostAgentCreationController::CloserAgents
OptimalCoverFinderPostAgentCreationController::SetCloserAgents(const AbstractCoverSmartObjectComponent& cover,
                                                               const Quillon::Agent& current)
{
    CloserAgents closer{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    // A team name other than blue gets blue as its opponents.
    const std::string_view opponentName = current.teamName == TeamHelper::BLUE ? TeamHelper::RED : TeamHelper::BLUE;
    const Ref<Quillon::Team> ownTeam = _teamNameToTeam.GetOr(current.teamName, nullptr).Get();
    const Ref<Quillon::Team> opponents = _teamNameToTeam.GetOr(opponentName, nullptr).Get();
    if (ownTeam) {
        for (const Ref<Quillon::Agent>& teammate : ownTeam->Agents()) {
            if (teammate && teammate != &current && teammate->jobName == JobHelper::SOLDIER) {
                // Going through GetDistance lets later calls for the same spot, also for other
                // agents, reuse these distances while they are fresh.
                closer.minTeammateDistance = std::min(closer.minTeammateDistance, GetDistance(cover, *teammate));
            }
        }
    }
    if (opponents) {
        for (const Ref<Quillon::Agent>& opponent : opponents->Agents()) {
            if (opponent && opponent->jobName == JobHelper::SOLDIER) {
                closer.minOpponentDistance = std::min(closer.minOpponentDistance, GetDistance(cover, *opponent));
            }
        }
    }
    return closer;
}

void OptimalCoverFinderPostAgentCreationController::StopListeningToWorld()
{
    const Ref<Quillon::Environment> world = _environment.Get();
    if (!world) {
        return;
    }
    world->smartObjectAdded.Unbind({this, &OptimalCoverFinderPostAgentCreationController::OnSmartObjectAdded});
    world->smartObjectRemoved.Unbind({this, &OptimalCoverFinderPostAgentCreationController::OnSmartObjectRemoved});
    // Goes through the world's spots and not the lists kept here, since a spot that still awaits
    // its component is in neither list.
    for (const Ref<Quillon::SmartObject>& smartObject : world->SmartObjects()) {
        smartObject->componentAdded.Unbind({this, &OptimalCoverFinderPostAgentCreationController::OnComponentAdded});
    }
    // Makes a second call return at the check above.
    _environment.Reset();
}

void OptimalCoverFinderPostAgentCreationController::OnDispose()
{
    StopListeningToWorld();
    _coverIdToNormalizedForward.Clear();
    _coverIdToCover.Clear();
    _covers.clear();
    _outOfCoverIdToOutOfCover.Clear();
    _outOfCovers.clear();
    _coverAndAgentKeyToCoverToAgentDot.Clear();
    _curentTargetCoverKeyToBehind.Clear();
    _coverToAgentKeyToDistance.Clear();
    _teamNameToTeam.Clear();
}

} // namespace Halberd
