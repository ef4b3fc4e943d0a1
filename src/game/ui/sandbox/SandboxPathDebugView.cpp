/*
 * Draws debugging aids for chosen sandbox soldiers and compares how far their animations should
 * carry them with how far they got. Each agent added to environment 0 passes through a chain of
 * waits: for its soldier to be initialized, for its animation module, then for a short delay,
 * after which SetUp binds the events and builds the bars. From then on path events place markers,
 * animator events drop coloured cubes, and OnUpdate turns the movement bar. The path figures and
 * traces belong to the view, not to a soldier, so each new path of a traced soldier starts them
 * afresh for all.
 */
#include "game/ui/sandbox/SandboxPathDebugView.h"

#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/math/Rotation.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/animation/AnimationName.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/modules/SoldierAnimationModule.h"

namespace Halberd {

namespace {

/// The view that the path checker reports to.
struct RegisteredPathDebugView
{
    Handle<SandboxPathDebugView> view;
};

constexpr char COLOR_PROPERTY[] = "_Color";
const Color OTHER_STATE{0.5f, 0.5f, 0.5f, 1};
const Vector3 TRACE_SIZE{0.2f, 0.1f, 0.2f};

// The facing bars reach 25 metres forward from their parent.
const Vector3 BAR_SCALE{0.1f, 0.2f, 25};
// Half of the bar's length of 25. A unit cube centred this far ahead starts at its parent and ends
// 25 ahead, so the two values must change together.
constexpr float BAR_HALF_LENGTH = 12.5f;
// The bars are 0.2 tall and their centres 0.2 apart, so they stack without overlapping: 0.1 to
// 0.3, 0.3 to 0.5 and 0.5 to 0.7. All three stay visible when they point the same way.
constexpr float BODY_BAR_HEIGHT = 0.2f;
constexpr float DUMMY_BAR_HEIGHT = 0.4f;
constexpr float MOVE_BAR_HEIGHT = 0.6f;

// Maps channels of 0 to 255 onto 0 to 1, fully opaque: 150 becomes about 0.59. The casts keep the
// division from being done in integers.
Color Rgb(int red, int green, int blue)
{
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1};
}

// The table is built at the first call and kept. Its keys are hashes of the full state path, layer
// included, because the lookup uses the state's fullPathHash; a state renamed or moved in the
// animator falls back to grey until its path is changed here too.
const OrderedMap<int, Color>& AnimationToColor()
{
    static const OrderedMap<int, Color> colors = [] {
        OrderedMap<int, Color> table;
        const std::pair<const char*, Color> states[] = {
            {"Main Layer Stances.Unit_RunStart", Rgb(255, 0, 0)},
            {"Main Layer Stances.Unit_Run", Rgb(200, 0, 0)},
            {"Main Layer Stances.Unit_RunEnd", Rgb(150, 0, 0)},
            {"Main Layer Stances.Unit_SlowRunStart_from_Run", Rgb(150, 0, 150)},
            {"Main Layer Stances.Unit_SlowRunStart", Rgb(0, 0, 150)},
            {"Main Layer Stances.Unit_SlowRun", Rgb(0, 0, 200)},
            {"Main Layer Stances.Unit_SlowRunEnd", Rgb(0, 0, 255)},
            {"Main Layer Stances.Unit_Stand", Rgb(255, 255, 255)},
            {"Main Layer Stances.Unit_Crouch", Rgb(255, 255, 255)},
            {"Main Layer Stances.Unit_FastWalk", Rgb(0, 255, 255)},
            {"Main Layer Stances.Walk.Unit_Walk_Neutral_Enter", Rgb(0, 0, 0)},
            {"Main Layer Stances.Walk.Strafing Blend Right Foot", Rgb(255, 255, 0)},
            {"Main Layer Stances.Walk.Strafing Blend Left Foot", Rgb(255, 0, 255)},
        };
        for (const auto& [state, color] : states) {
            table.Set(Engine::AnimationHash(state), color);
        }
        return table;
    }();
    return colors;
}

void Colour(SceneObject& object, Color color, bool hasShadows)
{
    // Inactive children are included, so a part that is switched on later already has the right
    // colour.
    for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::INCLUDE)) {
        renderer->properties.SetColor(COLOR_PROPERTY, color);
        renderer->castsShadows = hasShadows;
        renderer->receivesShadows = hasShadows;
    }
}

} // namespace

void SandboxPathDebugView::Describe(TypeBuilder<SandboxPathDebugView>& type)
{
    type.Field("lookAtDebugAgent", &Self::lookAtDebugAgent);
    type.Field("tracePathDebugAgent", &Self::tracePathDebugAgent);
    type.Field("cubeTemplate", &Self::_cubeTemplate).Required();
}

SandboxPathDebugView* SandboxPathDebugView::Instance()
{
    return Global<RegisteredPathDebugView>().view.Get();
}

Color SandboxPathDebugView::ColorOfState(int fullPathHash)
{
    return AnimationToColor().GetOr(fullPathHash, OTHER_STATE);
}

// Both sides are lowered before the search, so "Tank" matches "enemy_tank_01". An empty list
// matches no soldier, which turns that aid off.
bool SandboxPathDebugView::Matches(const std::string& name, const std::vector<std::string>& fragments)
{
    const std::string lower = Base::Unicode::ToLower(name);
    return std::ranges::any_of(fragments, [&lower](const std::string& fragment) {
        return lower.find(Base::Unicode::ToLower(fragment)) != std::string::npos;
    });
}

void SandboxPathDebugView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // There is one slot for the whole program: the view that became ready last receives the path
    // checker's reports.
    Global<RegisteredPathDebugView>().view = this;
    Global<PathCheckerReports>().endAnimation = {this, &Self::NotifyEndAnimation};
    const Engine::Scenes& scenes = Global<Engine::Scenes>();
    // The marker models are looked up by name in the scene. Where one is absent its handle stays
    // empty, and the handlers then place no marker of that kind.
    _pathPointModel = scenes.FindObject(PATH_POINT_NAME);
    _waypointPointModel = scenes.FindObject(WAYPOINT_NAME);
    if (SceneObject* log = scenes.FindObject(DEBUG_LOG_NAME)) {
        _debugText = log->GetComponent<Engine::Text>();
    }
    // The environment may exist before this view or come after it. In the second case the binding
    // waits for the event.
    if (Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
        BindWorld();
    } else {
        Quillon::EnvironmentManager::Instance().environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
    }
}

void SandboxPathDebugView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Another view may have registered since. Its registration must survive, so the slot and the
    // report callback are cleared only while they are still this view's.
    if (Global<RegisteredPathDebugView>().view.Get() == this) {
        Global<RegisteredPathDebugView>().view = nullptr;
        Global<PathCheckerReports>().endAnimation = {};
    }
    Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    if (const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
        world->agentAdded.UnbindAll(this);
    }
    // Soldiers can be gone before the view is, so each handle is tested before its events are
    // unbound.
    for (const Handle<Quillon::LocomotionModule>& locomotion : _tracedLocomotions) {
        if (locomotion) {
            locomotion->pathChanged.UnbindAll(this);
            locomotion->waypointChanged.UnbindAll(this);
        }
    }
    for (const Handle<Quillon::StateMachineWatcher>& watcher : _watchers) {
        if (watcher) {
            watcher->stateEnter.UnbindAll(this);
            watcher->stateUpdate.UnbindAll(this);
            watcher->SetHearingEvery(*this, false);
            watcher->stateExit.UnbindAll(this);
        }
    }
}

void SandboxPathDebugView::OnEnvironmentAdded(int)
{
    // One notice is enough; unbinding first keeps agentAdded from being bound again by later
    // environments.
    Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    BindWorld();
}

void SandboxPathDebugView::BindWorld()
{
    if (const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
        world->agentAdded.Bind({this, &Self::AgentAdded});
    }
}

void SandboxPathDebugView::AgentAdded(Quillon::Agent& agent)
{
    // Agents without a body, or whose object lacks this controller, are not followed.
    auto* soldier =
        agent.HasBody() ? agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>() : nullptr;
    if (!soldier) {
        return;
    }
    // A soldier that is ready goes on at once; otherwise its initialized event calls the same next
    // step, so both paths meet in SoldierInitialized.
    if (soldier->initialize()) {
        SoldierInitialized(agent);
    } else {
        soldier->initialized.Bind({this, &Self::SoldierInitialized});
    }
}

void SandboxPathDebugView::SoldierInitialized(Quillon::Agent& agent)
{
    if (agent.GetModule<SoldierAnimationModule>()) {
        SoldierInitializedWithStrafingModule(agent);
    } else {
        agent.moduleAdded.Bind({this, &Self::ModuleAdded});
    }
}

void SandboxPathDebugView::ModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    // The event comes for modules of other kinds too. The binding is dropped at the first
    // animation module, so set-up starts once for the soldier.
    if (dynamic_cast<SoldierAnimationModule*>(&module)) {
        agent.moduleAdded.Unbind({this, &Self::ModuleAdded});
        SoldierInitializedWithStrafingModule(agent);
    }
}

void SandboxPathDebugView::SoldierInitializedWithStrafingModule(Quillon::Agent& agent)
{
    StartRoutine(DelayedSetup(&agent));
}

// Takes a handle, not a reference, because the soldier may be removed during the wait. The handle
// and the body are tested again after it.
Task<> SandboxPathDebugView::DelayedSetup(Handle<Quillon::Agent> agent)
{
    co_await WaitSeconds(SETUP_DELAY);
    if (agent && agent->HasBody()) {
        SetUp(*agent);
    }
}

void SandboxPathDebugView::SetUp(Quillon::Agent& agent)
{
    const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>();
    const Ref<SoldierAnimationModule> animation = agent.GetModule<SoldierAnimationModule>();
    if (!locomotion || !animation) {
        return;
    }
    // Both maps get every soldier that reaches this point, whatever its name. The name lists below
    // only choose the aids, and a soldier matched by both lists gets both.
    _agentIdToLocomotionModule.Set(agent.id, locomotion.Get());
    _agentIdToAnimationModule.Set(agent.id, animation.Get());
    const std::string& name = agent.actor->sceneObject->Name();
    if (Matches(name, tracePathDebugAgent)) {
        locomotion->pathChanged.Bind({this, &Self::PathChanged});
        locomotion->waypointChanged.Bind({this, &Self::WaypointChanged});
        _tracedLocomotions.emplace_back(locomotion.Get());
        const Ref<Quillon::AnimationModule> animators = agent.GetModule<Quillon::AnimationModule>();
        if (Engine::Animator* animator = animators ? animators->GetAnimator(0) : nullptr) {
            // Animator events carry only the animator and its state, so this map leads from the
            // animator's object back to the agent.
            _animatorIdToStandaloneAgent.Set(animator->Owner().InstanceId(), &agent);
            const std::vector<Quillon::StateMachineWatcher*> watchers =
                animator->GetBehaviours<Quillon::StateMachineWatcher>();
            if (!watchers.empty()) {
                // Enter, update and exit share one handler. A cube can therefore be dropped at any
                // of them, and a moving soldier leaves a trail rather than one cube per state.
                watchers.front()->stateEnter.Bind({this, &Self::AnimatorStateNotified});
                watchers.front()->stateUpdate.Bind({this, &Self::AnimatorStateNotified});
                watchers.front()->SetHearingEvery(*this, true);
                watchers.front()->stateExit.Bind({this, &Self::AnimatorStateNotified});
                _watchers.emplace_back(watchers.front());
            }
        }
    }
    if (Matches(name, lookAtDebugAgent)) {
        BuildFacingBars(agent);
    }
}

SceneObject& SandboxPathDebugView::MakeBar(SceneObject& parent, Color color, float height)
{
    // With no local rotation, the bar points along its parent's forward axis and turns with it.
    SceneObject& bar = Instantiate(*_cubeTemplate, &parent);
    bar.transform.SetLocalScale(BAR_SCALE);
    bar.transform.SetLocalPosition({0, height, BAR_HALF_LENGTH});
    bar.transform.SetLocalRotation(Math::IDENTITY);
    Colour(bar, color, false);
    return bar;
}

void SandboxPathDebugView::BuildFacingBars(Quillon::Agent& agent)
{
    SceneObject& body = *agent.actor->sceneObject;
    MakeBar(body, Color(0, 0, 1, 1), BODY_BAR_HEIGHT);
    // The dummy is found by name under the body: agent 7 needs a child called "rotation_dummy_7".
    // Without it the red bar is left out.
    if (SceneObject* dummy = body.Find(ROTATION_DUMMY_PREFIX + std::to_string(agent.id))) {
        MakeBar(*dummy, Color(1, 0, 0, 1), DUMMY_BAR_HEIGHT);
    }
    // A separate object carries the yellow bar. As a child of the body it moves along with the
    // soldier, while OnUpdate gives it a rotation of its own.
    SceneObject& direction = SceneObject::Create(DIRECTION_OBJECT_NAME, &body);
    direction.transform.SetLocalPosition(Math::ZERO);
    direction.transform.SetLocalRotation(Math::IDENTITY);
    MakeBar(direction, Color(1, 1, 0, 1), MOVE_BAR_HEIGHT);
    _agentIdToDebugDirection.Set(agent.id, &direction);
    _agentIdToAgent.Set(agent.id, &agent);
}

void SandboxPathDebugView::ClearTraces()
{
    for (const Handle<SceneObject>& object : _debugPathMarkers) {
        // An object may already have been destroyed elsewhere, which leaves its handle empty.
        if (object) {
            object->Destroy();
        }
    }
    for (const Handle<SceneObject>& object : _debugTraceObjects) {
        if (object) {
            object->Destroy();
        }
    }
    _debugPathMarkers.clear();
    _debugTraceObjects.clear();
}

// Clears the old drawing and takes new reference values for the path. From a start at (0,0,0) with
// nodes at (3,0,0) and (3,0,4), lastFinalPosition becomes (3,0,4) and lastDistance 5: the straight
// line, not the 7 metres walked along the nodes.
void SandboxPathDebugView::PathChanged(Quillon::LocomotionModule& locomotion)
{
    const auto& path = locomotion.CurrentPath();
    const Ref<Quillon::Agent> agent = locomotion.owner.Lock();
    // Tested before ClearTraces, so a notice without a path leaves the last drawing on screen.
    if (!path || !agent || !agent->actor) {
        return;
    }
    ClearTraces();
    lastStartPosition = agent->actor->position;
    // Starts again together with lastStartPosition, since NotifyEndAnimation compares a sum with a
    // distance and both must count from the same point.
    predictedProgression = 0;
    for (const auto& node : path->Nodes()) {
        if (!node) {
            continue;
        }
        if (_pathPointModel) {
            _debugPathMarkers.emplace_back(&Instantiate(*_pathPointModel, node->content, Math::IDENTITY));
        }
        lastFinalPosition = node->content;
    }
    lastDistance = Math::Distance(lastStartPosition, lastFinalPosition);
}

void SandboxPathDebugView::WaypointChanged(Quillon::LocomotionModule&, Quillon::GraphNode<Vector3>& waypoint)
{
    if (_waypointPointModel) {
        _debugPathMarkers.emplace_back(&Instantiate(*_waypointPointModel, waypoint.content, Math::IDENTITY));
    }
}

// Drops a cube where the soldier stands, provided its agent still has a body and its animation
// module has a tracker for the state. The cube keeps the colour of the state that first reached
// the spot.
void SandboxPathDebugView::AnimatorStateNotified(Engine::Animator& animator, const Engine::AnimatorStateInfo& state)
{
    const Handle<Quillon::Agent>* agent = _animatorIdToStandaloneAgent.Find(animator.Owner().InstanceId());
    if (!agent || !*agent || !(*agent)->HasBody()) {
        return;
    }
    const Handle<SoldierAnimationModule>* animation = _agentIdToAnimationModule.Find((*agent)->id);
    if (!animation || !*animation || !(*animation)->TryGetAnimationTracker(state)) {
        return;
    }
    const SceneObject& body = *(*agent)->actor->sceneObject;
    const Vector3 position = body.transform.Position();
    // Updates keep coming while a soldier stands still, and this check stops them from piling
    // cubes on one spot. It goes through all cubes since the last path change, so its cost grows
    // with the trail.
    const bool isTraced = std::ranges::any_of(_debugTraceObjects, [&position](const Handle<SceneObject>& cube) {
        return cube && Math::Distance(cube->transform.Position(), position) < SAME_PLACE;
    });
    if (isTraced) {
        return;
    }
    // The parent is the view and not the soldier, so the cube stays behind when the soldier moves
    // on.
    SceneObject& cube = Instantiate(*_cubeTemplate, &Owner());
    cube.SetName("trace_" + std::to_string(Time::FrameCount()));
    cube.transform.SetPosition(position);
    cube.transform.SetRotation(body.transform.Rotation());
    // The view stands unscaled at a root, so the local size is the size in the world.
    cube.transform.SetLocalScale(TRACE_SIZE);
    Colour(cube, ColorOfState(state.fullPathHash), true);
    _debugTraceObjects.emplace_back(&cube);
}

void SandboxPathDebugView::OnUpdate()
{
    for (const auto& [agentId, direction] : _agentIdToDebugDirection) {
        const Handle<Quillon::Agent>* agent = _agentIdToAgent.Find(agentId);
        if (!direction || !agent || !*agent || !(*agent)->actor) {
            continue;
        }
        const Quillon::Actor& actor = *(*agent)->actor;
        // A zero vector gives no heading to look along, so a soldier at rest keeps its last one.
        if (Math::Length(actor.Direction()) > 0) {
            // The rotation is set in world space, so the bar shows the movement even when the body
            // faces elsewhere.
            direction->transform.SetRotation(Math::LookRotation(actor.Direction()));
        }
        const Ref<Quillon::AnimationModule> animators = (*agent)->GetModule<Quillon::AnimationModule>();
        Engine::Animator* animator = animators ? animators->GetAnimator(0) : nullptr;
        if (_debugText && animator) {
            _debugText->SetText(fmt::format("X : {} | Z :{}", animator->GetFloat("XDir"), animator->GetFloat("ZDir")));
        }
    }
    // Measures the straight distance left to the end of the latest path, for the first traced
    // soldier that still has an actor; the loop stops there because there is only one
    // distanceCheck.
    for (const Handle<Quillon::LocomotionModule>& locomotion : _tracedLocomotions) {
        const Ref<Quillon::Agent> agent = locomotion ? locomotion->owner.Lock() : nullptr;
        if (agent && agent->actor) {
            distanceCheck = Math::Distance(lastFinalPosition, agent->actor->position);
            break;
        }
    }
}

// Adds the distance of the ended animation to the predicted total and logs it beside the real
// progress. If animations of 1.5 and 2 have ended and the soldier is 3.2 from its start, it logs p
// 3.5, e 3.2 and a difference of about 0.3. The real progress is a straight line, so on a path
// with bends it falls below the predicted sum even when each step is exact.
void SandboxPathDebugView::NotifyEndAnimation(const std::string& animationName, float distance,
                                              const Quillon::Agent& agent)
{
    for (const auto& [agentId, locomotion] : _agentIdToLocomotionModule) {
        // Only soldiers that went through SetUp are in the map, so reports about other agents
        // change nothing.
        if (!locomotion || locomotion->owner.Get() != &agent || !agent.actor) {
            continue;
        }
        predictedProgression += distance;
        effectiveProgression = Math::Distance(lastStartPosition, agent.actor->position);
        LiveLogger::Log(fmt::format("End {}({}). p:{} - e:{} (diff:{})", animationName, distance, predictedProgression,
                                    effectiveProgression, std::abs(predictedProgression - effectiveProgression)));
        return;
    }
}

} // namespace Halberd
