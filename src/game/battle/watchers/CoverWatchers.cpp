/*
 * Watches how soldiers relate to covers and grid points, and turns that into tags, blackboard
 * values and reports. One watcher searches on a timer for a usable cover between each agent and
 * its target; the others react to the used and ceased signals of the SmartObjectModule. Those that
 * follow a single agent first wait for that module through moduleAdded when it is not there yet.
 * The all-soldier watcher adds a further stage: a cover in use is reported only once it is
 * reached, so it also listens to the cover component.
 */
#include "game/battle/watchers/CoverWatchers.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/TargetModule.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <limits>

namespace Halberd {
namespace {

/// The least cosine between a cover's front and the way to the target.
constexpr float FRONT_COSINE = 0.1f;

/// The least cosine between the way from the target to the agent and the way from the target to the cover.
constexpr float SIGHT_COSINE = 0.45f;

// The agent must have an actor with a scene object, as neither is checked.
Vector3 PositionOf(const Quillon::Agent& agent)
{
    return agent.actor->sceneObject->transform.Position();
}

Vector3 PositionOf(const Quillon::SmartObject& cover)
{
    // A cover without a scene actor gives its own stored position.
    return cover.actor ? cover.actor->transform.Position() : cover.Position();
}

bool IsCoverLayer(const Quillon::SmartObject& smartObject)
{
    return smartObject.layer == SmartObjectHelper::COVER_LAYER;
}

} // namespace

void HasSmartCoverNearbyWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // All agents share one timer and one list of covers. The first agent of an environment sets
    // them up; later ones find the timer running for the same environment and only join _agents.
    if (!_timer || _timer->GetEnvironment().Get() != &environment) {
        _timer = New<Quillon::Timer>(TIMER_NAME, SEARCH_PERIOD, true, &environment);
        _covers.Clear();
        // The signals bound below tell only of later changes, so the covers that already exist are
        // passed through the same handler, which keeps just those of the cover layer.
        for (const Ref<Quillon::SmartObject>& smartObject : environment.SmartObjects()) {
            SmartObjectAddedHandler(*smartObject);
        }
        _environment = &environment;
        _timer->looped.Bind({this, &HasSmartCoverNearbyWatcher::TimerLoopedHandler});
        _timer->Start();
        environment.smartObjectAdded.Bind({this, &HasSmartCoverNearbyWatcher::SmartObjectAddedHandler});
        environment.smartObjectRemoved.Bind({this, &HasSmartCoverNearbyWatcher::SmartObjectRemovedHandler});
    }
    _agents.Set(agent.id, &agent);
    agent.removed.Bind({this, &HasSmartCoverNearbyWatcher::AgentRemovedHandler});
}

void HasSmartCoverNearbyWatcher::SmartObjectAddedHandler(Quillon::SmartObject& smartObject)
{
    if (smartObject.layer == SMART_OBJECT_COVER) {
        _covers.Set(smartObject.id, &smartObject);
    }
}

void HasSmartCoverNearbyWatcher::SmartObjectRemovedHandler(Quillon::SmartObject& smartObject)
{
    if (smartObject.layer == SMART_OBJECT_COVER) {
        _covers.Remove(smartObject.id);
    }
}

void HasSmartCoverNearbyWatcher::TimerLoopedHandler(Quillon::Timer&)
{
    const Ref<Quillon::Environment> environment = _environment.Lock();
    if (!environment) {
        return;
    }
    // Runs before the search, so that a cover freed here can already count for an agent in the
    // same round.
    ReleaseCoversOfGoneAgents(*environment);
    for (const Handle<Quillon::Agent>& watched : _agents.Values()) {
        const Ref<Quillon::Agent> agent = watched.Lock();
        if (!agent) {
            continue;
        }
        const Ref<TargetModule> targetModule = agent->GetModule<TargetModule>();
        // An agent without a target module or a target loses the tag, as cover is judged only
        // against a target.
        const Ref<Quillon::Agent> target = targetModule ? targetModule->TargetAgent().Lock() : nullptr;
        if (target && HasCoverNearby(*agent, *target)) {
            AddTag(*agent, TagHelper::HAS_SMART_COVER);
        } else {
            RemoveTag(*agent, TagHelper::HAS_SMART_COVER);
        }
    }
}

void HasSmartCoverNearbyWatcher::ReleaseCoversOfGoneAgents(Quillon::Environment& environment)
{
    for (const Handle<Quillon::SmartObject>& listed : _covers.Values()) {
        const Ref<Quillon::SmartObject> cover = listed.Lock();
        const Ref<AbstractCoverSmartObjectComponent> component =
            cover ? cover->GetComponent<AbstractCoverSmartObjectComponent>() : nullptr;
        const Ref<Quillon::Agent> holder = component ? component->currentAgent() : nullptr;
        // Only a holder that the environment no longer knows is released; a free cover and one
        // held by a present agent are left alone.
        if (!holder || environment.HasAgent(*holder)) {
            continue;
        }
        Console::Warning("Remove unknown agent !");
        // When the holder still has its module, the use is ended there; without one, the cover
        // itself is told to let the holder go.
        if (const Ref<Quillon::SmartObjectModule> module = holder->GetModule<Quillon::SmartObjectModule>()) {
            module->Cease(cover);
        } else {
            cover->Deactivate(*holder);
        }
    }
}

bool HasSmartCoverNearbyWatcher::HasCoverNearby(Quillon::Agent& agent, Quillon::Agent& target) const
{
    // A cover qualifies when no other agent occupies it, it faces the target, and it is either
    // near the agent or both in sight and in weapon range.
    const Ref<Quillon::SmartObjectModule> smartObjects = agent.GetModule<Quillon::SmartObjectModule>();
    const Ref<Quillon::SmartObject> weapon =
        smartObjects ? smartObjects->GetCurrentSmartObject(SmartObjectHelper::WEAPON_LAYER) : nullptr;
    // Without a weapon the range is 0, so IsCoverInRange refuses every cover at some distance from
    // the target and in effect only the near ones remain.
    const float range = weapon ? weapon->data->Get<float>(BlackboardHelper::RANGE, 0.0f) : 0.0f;
    // Points from the target to the agent; IsCoverInSight relies on this direction and on unit
    // length.
    const Vector3 direction = Math::Normalize(PositionOf(agent) - PositionOf(target));
    float bestDistance = std::numeric_limits<float>::infinity();
    bool found = false;
    for (const Handle<Quillon::SmartObject>& listed : _covers.Values()) {
        const Ref<Quillon::SmartObject> cover = listed.Lock();
        const Ref<AbstractCoverSmartObjectComponent> component =
            cover ? cover->GetComponent<AbstractCoverSmartObjectComponent>() : nullptr;
        // A cover without a component has no occupant to ask about and stays in the search.
        if (!cover || (component && component->IsOccupiedByAnotherAgent(agent))) {
            continue;
        }
        if (!IsCoverInFrontOfTarget(*cover, target)) {
            continue;
        }
        const float distance = Math::Distance(PositionOf(agent), PositionOf(*cover));
        // A near cover needs neither sight nor range, but it has already passed the test of its
        // front.
        const bool isCandidate = distance < NEAR_DISTANCE ||
                                 (IsCoverInSight(direction, *cover, target) && IsCoverInRange(*cover, target, range));
        if (isCandidate && distance < bestDistance) {
            bestDistance = distance;
            found = true;
        }
    }
    return found;
}

bool HasSmartCoverNearbyWatcher::IsCoverInFrontOfTarget(const Quillon::SmartObject& cover, const Quillon::Agent& target)
{
    // Without an actor there is no orientation to read, so the cover is taken to face
    // Math::FORWARD.
    const Vector3 front = cover.actor ? Math::Normalize(cover.actor->transform.Forward()) : Math::FORWARD;
    // Accepts a target up to about 84 degrees off the front. For a cover at the origin that faces
    // (0, 0, 1), a target at (10, 0, 2) gives about 0.196 and passes, while one at (10, 0, 0)
    // gives 0 and fails.
    return Math::Dot(front, Math::Normalize(PositionOf(target) - PositionOf(cover))) >= FRONT_COSINE;
}

bool HasSmartCoverNearbyWatcher::IsCoverInSight(Vector3 direction, const Quillon::SmartObject& cover,
                                                const Quillon::Agent& target)
{
    // Accepts covers up to about 63 degrees off the agent's side of the target. With the target at
    // the origin and the agent at (0, 0, 10), a cover at (5, 0, 5) gives about 0.71 and passes,
    // while one at (10, 0, 4) gives about 0.37 and fails.
    return Math::Dot(direction, Math::Normalize(PositionOf(cover) - PositionOf(target))) >= SIGHT_COSINE;
}

bool HasSmartCoverNearbyWatcher::IsCoverInRange(const Quillon::SmartObject& cover, const Quillon::Agent& target,
                                                float range)
{
    const float distance = Math::Distance(PositionOf(cover), PositionOf(target));
    // Both limits are inclusive. The distance is measured from the target, not from the agent,
    // because it stands for the shot taken from that cover.
    return distance >= MIN_DISTANCE_TO_TARGET && distance <= range;
}

void HasSmartCoverNearbyWatcher::AgentRemovedHandler(Quillon::Agent& agent)
{
    _agents.Remove(agent.id);
}

void HasSmartCoverNearbyWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    _agents.Remove(agent.id);
    agent.removed.Unbind({this, &HasSmartCoverNearbyWatcher::AgentRemovedHandler});
}

void HasSmartCoverNearbyWatcher::OnDispose()
{
    _covers.Clear();
    _agents.Clear();
    _environment.Reset();
    if (_timer) {
        _timer->CleanUp();
        _timer->Stop();
    }
}

void HasCoverWatcher::Initialize(Quillon::Environment&, Quillon::Agent& agent)
{
    if (const Ref<Quillon::SmartObjectModule> module = agent.GetModule<Quillon::SmartObjectModule>()) {
        BindSmartObjectModule(*module);
        return;
    }
    agent.moduleAdded.Bind({this, &HasCoverWatcher::ModuleAddedHandler});
}

void HasCoverWatcher::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* smartObjects = Cast<Quillon::SmartObjectModule>(&module)) {
        agent.moduleAdded.Unbind({this, &HasCoverWatcher::ModuleAddedHandler});
        BindSmartObjectModule(*smartObjects);
    }
}

void HasCoverWatcher::BindSmartObjectModule(Quillon::SmartObjectModule& module)
{
    // The use of a cover already held began before this watcher listened, so its handler is called
    // directly to set the tag.
    if (const Ref<Quillon::SmartObject> cover = module.GetCurrentSmartObject(SmartObjectHelper::COVER_LAYER)) {
        SmartObjectUsedHandler(module, *cover);
    } else {
        module.used.Bind({this, &HasCoverWatcher::SmartObjectUsedHandler});
    }
    module.ceased.Bind({this, &HasCoverWatcher::SmartObjectCeasedHandler});
}

void HasCoverWatcher::SmartObjectUsedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject)
{
    // Smart objects of other layers, such as weapons, pass through the same signal and must not
    // set the tag.
    if (IsCoverLayer(smartObject) && module.owner) {
        AddTag(*module.owner.Lock(), TagHelper::AT_COVER);
    }
}

void HasCoverWatcher::SmartObjectCeasedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject)
{
    if (!IsCoverLayer(smartObject) || !module.owner) {
        return;
    }
    RemoveTag(*module.owner.Lock(), TagHelper::AT_COVER);
    // A soldier that was in cover when it registered follows only the end of that use: the next one counts too.
    module.used.Bind({this, &HasCoverWatcher::SmartObjectUsedHandler});
}

void HasCoverWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    agent.moduleAdded.Unbind({this, &HasCoverWatcher::ModuleAddedHandler});
}

void AllCoverWatcher::SetParams()
{
    // Only the default: the base class reads its parameters afterwards and may replace it.
    _blackboardKey = KEY;
    AbstractAllSoldierBlackboardWatcher::SetParams();
}

void AllCoverWatcher::OnDispose()
{
    AbstractAllSoldierBlackboardWatcher::OnDispose();
    _smartObjectIdToAbstractCoverComponent.Clear();
}

void AllCoverWatcher::BindSignals(Quillon::SmartObjectModule& module)
{
    module.used.Bind({this, &AllCoverWatcher::SmartObjectUsedHandler});
    module.ceased.Bind({this, &AllCoverWatcher::SmartObjectCeasedHandler});
}

void AllCoverWatcher::UnbindSignals(Quillon::SmartObjectModule& module)
{
    module.used.Unbind({this, &AllCoverWatcher::SmartObjectUsedHandler});
    module.ceased.Unbind({this, &AllCoverWatcher::SmartObjectCeasedHandler});
    for (const Handle<AbstractCoverSmartObjectComponent>& cover : _smartObjectIdToAbstractCoverComponent.Values()) {
        if (cover) {
            cover->coverReached.Unbind({this, &AllCoverWatcher::CoverReachHandler});
        }
    }
}

Ref<AbstractCoverSmartObjectComponent>
AllCoverWatcher::GetCoverComponentFromSmartObject(const Quillon::SmartObject& smartObject)
{
    if (const Handle<AbstractCoverSmartObjectComponent>* cached =
            _smartObjectIdToAbstractCoverComponent.Find(smartObject.id)) {
        // A cached handle whose component is gone falls through to a new lookup, which then
        // overwrites the entry. A failed lookup is not stored, so it is repeated at the next call.
        if (*cached) {
            return cached->Lock();
        }
    }
    const Ref<AbstractCoverSmartObjectComponent> cover =
        AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(smartObject);
    if (cover) {
        _smartObjectIdToAbstractCoverComponent.Set(smartObject.id, cover);
    }
    return cover;
}

void AllCoverWatcher::SmartObjectUsedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject)
{
    if (!IsCoverLayer(smartObject)) {
        return;
    }
    const Ref<AbstractCoverSmartObjectComponent> cover = GetCoverComponentFromSmartObject(smartObject);
    if (!cover) {
        return;
    }
    // A cover that is already reached is reported at once; otherwise the report waits for
    // coverReached.
    if (cover->isCoverReached()) {
        Apply(module);
        return;
    }
    cover->coverReached.Bind({this, &AllCoverWatcher::CoverReachHandler});
}

void AllCoverWatcher::CoverReachHandler(Quillon::SmartObjectModule& module, AbstractCoverSmartObjectComponent& cover)
{
    // The listener serves one arrival; the next use of a cover binds it again if needed.
    cover.coverReached.Unbind({this, &AllCoverWatcher::CoverReachHandler});
    Apply(module);
}

void AllCoverWatcher::SmartObjectCeasedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject)
{
    if (!IsCoverLayer(smartObject)) {
        return;
    }
    if (const Ref<AbstractCoverSmartObjectComponent> cover = GetCoverComponentFromSmartObject(smartObject)) {
        // A soldier may leave before it arrives, and the pending listener would then report an
        // arrival for a use that is over.
        cover->coverReached.Unbind({this, &AllCoverWatcher::CoverReachHandler});
    }
    // The end of a use is reported as well, whether or not the cover was reached.
    Apply(module);
}

void HasGridPointWatcher::Initialize(Quillon::Environment&, Quillon::Agent& agent)
{
    if (const Ref<Quillon::SmartObjectModule> module = agent.GetModule<Quillon::SmartObjectModule>()) {
        BindSmartObjectModule(*module);
        return;
    }
    agent.moduleAdded.Bind({this, &HasGridPointWatcher::ModuleAddedHandler});
}

void HasGridPointWatcher::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* smartObjects = Cast<Quillon::SmartObjectModule>(&module)) {
        agent.moduleAdded.Unbind({this, &HasGridPointWatcher::ModuleAddedHandler});
        BindSmartObjectModule(*smartObjects);
    }
}

void HasGridPointWatcher::BindSmartObjectModule(Quillon::SmartObjectModule& module)
{
    // A spot in cover goes before one out of cover when the soldier holds both.
    Ref<Quillon::SmartObject> spot = module.GetCurrentSmartObject(SmartObjectHelper::COVER_LAYER);
    if (!spot) {
        spot = module.GetCurrentSmartObject(SmartObjectHelper::OUT_OF_COVER_LAYER);
    }
    if (spot) {
        // Writes the row and line of the spot held now, without waiting for the next use.
        SmartObjectUsedHandler(module, *spot);
    }
    // Also after a spot held at registration: a soldier moved to another spot takes that one's row and line.
    module.used.Bind({this, &HasGridPointWatcher::SmartObjectUsedHandler});
}

void HasGridPointWatcher::SmartObjectUsedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject)
{
    const bool isSpot = IsCoverLayer(smartObject) || smartObject.layer == SmartObjectHelper::OUT_OF_COVER_LAYER;
    const Ref<Quillon::Agent> agent = module.owner.Lock();
    const Ref<Quillon::BlackboardModule> blackboard = agent ? agent->GetModule<Quillon::BlackboardModule>() : nullptr;
    if (!isSpot || !blackboard) {
        return;
    }
    for (const char* key : {BlackboardHelper::GRID_ROW, BlackboardHelper::GRID_LINE}) {
        blackboard->data->Set<int>(key, smartObject.data->Get<int>(key, 0));
    }
}

void HasGridPointWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    agent.moduleAdded.Unbind({this, &HasGridPointWatcher::ModuleAddedHandler});
}

} // namespace Halberd
