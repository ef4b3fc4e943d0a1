#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "base/tasks/Task.h"
#include "engine/scene/Template.h"
#include "game/net/bridge/VantorComplientView.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Text;
struct AnimatorStateInfo;
} // namespace Engine

namespace Quillon {
class AbstractModule;
class Agent;
class AnimationModule;
class LocomotionModule;
class StateMachineWatcher;
template <class T>
class GraphNode;
} // namespace Quillon

namespace Halberd {

class SoldierAnimationModule;

/// Shows how chosen soldiers of the sandbox follow their paths: a marker on every node of a traced soldier's path and
/// on every waypoint it reaches, a cube coloured by the locomotion animation wherever it stands while a tracked
/// animation plays, and, for the soldiers that get facing bars, its facing, its rotation dummy's and its movement's
/// direction. Soldiers are chosen by fragments of their object's name.
class SandboxPathDebugView final : public VantorComplientView
{
    DECLARE_TYPE(SandboxPathDebugView, VantorComplientView);

public:
    static constexpr char PATH_POINT_NAME[] = "PathPoint";
    static constexpr char WAYPOINT_NAME[] = "WaypointChanged";
    static constexpr char DEBUG_LOG_NAME[] = "DebugLog";
    static constexpr char DIRECTION_OBJECT_NAME[] = "direction_debug";
    static constexpr char ROTATION_DUMMY_PREFIX[] = "rotation_dummy_";

    /// Game seconds between a soldier's readiness and its set-up.
    static constexpr float SETUP_DELAY = 0.02f;
    /// Positions closer than this, in metres, share one trace cube.
    static constexpr float SAME_PLACE = 0.00001f;

    static void Describe(TypeBuilder<SandboxPathDebugView>& type);

    /// The view that the path checker reports to, or null.
    static SandboxPathDebugView* Instance();

    /// The colour of an animator state's trace, by the hash of its full path; grey for any other state.
    static Color ColorOfState(int fullPathHash);

    /// Whether the object's name holds one of the fragments, in any case.
    static bool Matches(const std::string& name, const std::vector<std::string>& fragments);

    /// Called by the path checker when a locomotion animation ends, with the distance that it covers.
    void NotifyEndAnimation(const std::string& animationName, float distance, const Quillon::Agent& agent);

    void SoldierInitializedWithStrafingModule(Quillon::Agent& agent);

    std::vector<std::string> lookAtDebugAgent;
    std::vector<std::string> tracePathDebugAgent;
    float distanceCheck = 0;
    float lastDistance = 0;
    Vector3 lastFinalPosition;
    Vector3 lastStartPosition;
    float effectiveProgression = 0;
    float predictedProgression = 0;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;
    void OnEnvironmentAdded(int layerId);
    void BindWorld();
    void AgentAdded(Quillon::Agent& agent);
    void SoldierInitialized(Quillon::Agent& agent);
    void ModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    Task<> DelayedSetup(Handle<Quillon::Agent> agent);
    void SetUp(Quillon::Agent& agent);
    void BuildFacingBars(Quillon::Agent& agent);
    SceneObject& MakeBar(SceneObject& parent, Color color, float height);
    void PathChanged(Quillon::LocomotionModule& locomotion);
    void WaypointChanged(Quillon::LocomotionModule& locomotion, Quillon::GraphNode<Vector3>& waypoint);
    void AnimatorStateNotified(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void ClearTraces();

    OrderedMap<int, Handle<Quillon::Agent>> _animatorIdToStandaloneAgent;
    OrderedMap<int, Handle<Quillon::LocomotionModule>> _agentIdToLocomotionModule;
    OrderedMap<int, Handle<SoldierAnimationModule>> _agentIdToAnimationModule;
    OrderedMap<int, Handle<SceneObject>> _agentIdToDebugDirection;
    OrderedMap<int, Handle<Quillon::Agent>> _agentIdToAgent;
    std::vector<Handle<SceneObject>> _debugPathMarkers;
    std::vector<Handle<SceneObject>> _debugTraceObjects;
    Handle<SceneObject> _pathPointModel;
    Handle<SceneObject> _waypointPointModel;
    Handle<Engine::Text> _debugText;
    Ref<Engine::Template> _cubeTemplate;
    std::vector<Handle<Quillon::LocomotionModule>> _tracedLocomotions;
    std::vector<Handle<Quillon::StateMachineWatcher>> _watchers;
};

} // namespace Halberd
