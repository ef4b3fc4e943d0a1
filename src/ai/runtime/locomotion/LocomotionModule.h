#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/LayerEffectTracker.h"
#include "ai/runtime/locomotion/SpeedController.h"
#include "ai/runtime/locomotion/SpeedEvents.h"

namespace Quillon {

class BodyModule;
class RoomManager;
template <class T>
class Graph;
template <class T>
class GraphNode;

/// Moves an agent: it takes move, look-at and path orders, runs the engine and the actor on every frame, and keeps the
/// agent's pose, room and logic layers up to date. It needs a BodyModule beside it.
///
/// It starts stopped, and no order changes that: call Restore first. Arrivals are reported at the start of the next
/// tick, but inside the order itself when the agent is near enough already.
///
/// It begins a cache line, and what every frame reads of it lies on three: the first, which holds the engine, and the
/// two after the signals.
class alignas(64) LocomotionModule : public AbstractModule
{
    DECLARE_TYPE(LocomotionModule, AbstractModule);

public:
    using Path = Graph<Vector3>;
    using PathNode = GraphNode<Vector3>;
    using Listener = Signal<LocomotionModule&>::Listener;
    using EffectListener = LayerEffectTracker::EffectSignal::Listener;

    /// How far inside its band a pace takes over, so that neighbouring paces do not flicker.
    static constexpr float PACE_DELTA = 0.1f;

    const Ref<Engine> engine;

    /// Thresholds are still passed, but nobody hears of it.
    bool silenceSpeedEvents = false;

    /// Running() is still true while the listeners run.
    Signal<LocomotionModule&> stopped;
    Signal<LocomotionModule&> restored;

    /// Both are raised, in this order, whenever the agent has moved or turned enough for the sensors to be told.
    Signal<Environment&> changed;
    Signal<LocomotionModule&> moved;

    /// A plain move has arrived, or a path has ended.
    Signal<LocomotionModule&> destinationReached;
    Signal<LocomotionModule&> lookedAt;

    /// A path was set or dropped.
    Signal<LocomotionModule&> pathChanged;

    /// Carries the waypoint that was reached.
    Signal<LocomotionModule&, PathNode&> waypointChanged;

    /// For every answer of the sensors: the previous room and the present one. Either may be null, or both the same.
    Signal<LocomotionModule&, EnvironmentRoom*, EnvironmentRoom*> roomChanged;
    Signal<LocomotionModule&, const Pace&> paceChanged;

    explicit LocomotionModule(Ref<Engine> agentEngine);

    /// Empty outside a world.
    const Ref<Actor>& GetActor() const { return _actor; }

    bool Running() const { return !_static; }

    /// Halts on the spot, and cancels the move and the look-at.
    void Stop();
    void Restore();

    /// Stops without a signal, and lets the agent coast on towards its target.
    void CancelRestore() { _static = true; }

    // Moves drop the current path. They end within the own body's radius unless told otherwise, and towards an agent
    // within both radii. An order towards an agent without a body module is ignored.
    void MoveTo(Vector3 position, float sqrStopDistance);
    void MoveTo(Vector3 position);
    void MoveTo(const Agent& agent);

    // These also set the target speed that covers the distance in `duration` seconds, as far as the engine can.
    void TimedMoveTo(Vector3 position, float duration, float sqrStopDistance);
    void TimedMoveTo(Vector3 position, float duration);
    void TimedMoveTo(const Agent& agent, float duration);

    /// An agent that stands still only turns that way.
    void MoveTowards(Vector3 direction);
    void MoveForward();

    void LookAt(Vector3 position);
    void LookAt(const Agent& agent);

    // These turn at the rate that takes `duration` seconds.
    void LookAt(Vector3 position, float duration);
    void LookAt(const Agent& agent, float duration);

    /// From the next move order on, the agent faces this object instead of its target. Null ends that.
    void ToggleMoveLookingAt(Handle<SceneObject> transform) { _lookAtTransform = transform; }

    // A path is walked along the lightest edges, and needs at least one point.
    void FollowPath(Ref<Path> graph, Ref<PathNode> startNode);
    void FollowPath(const Ref<Path>& graph);
    void FollowPath(const std::vector<Vector3>& points, bool loop);
    void FollowPath(const std::vector<Ref<PathNode>>& nodes, bool loop);

    /// Does nothing when the world has no waypoint graph of that name.
    void FollowPath(std::string_view pathName);
    void StopCurrentPath();

    /// Stays set after the path has ended.
    const Ref<Path>& CurrentPath() const { return _waypointsGraph; }

    /// The waypoint that is being walked to, if any.
    const Ref<PathNode>& CurrentPathTarget() const { return _currentTargetNode; }

    // Listeners for the moments at which the speed passes a value: see SpeedEvents. Unbinding throws for a speed that
    // was never bound.
    void Bind(float speed, Listener handler);
    void Unbind(float speed, const Listener& handler);
    void UnbindAll(float speed);
    bool HasSpeedCallback(float speed, const Listener& handler) const;

    void AddPace(const Pace& pace);
    void AddPace(uint32_t paceId, std::string paceName, float minSpeed, float maxSpeed);

    /// Drops every listener of the pace's two thresholds. The pace stays current if it is. Throws for an unknown id.
    void RemovePace(uint32_t paceId);
    void RemoveAllPaces();
    std::optional<Pace> GetPaceInformationFrom(uint32_t paceId) const;
    std::optional<Pace> GetPaceFromSpeed(float speed) const;
    const std::optional<Pace>& CurrentPace() const { return _currentPace; }

    /// The channel's effect is first found when the agent next moves or learns its room.
    void BindLogicLayer(LogicLayerChannelEnum channel, EffectListener callback);

    /// Throws unless the callback is bound.
    void UnbindLogicLayer(LogicLayerChannelEnum channel, const EffectListener& callback);
    bool HasLogicLayerBinding(LogicLayerChannelEnum channel, const EffectListener& callback);
    Ref<LayerEffect> GetCurrentLayerEffect(LogicLayerChannelEnum channel) const;

    void Initialize(Environment& environment) override;

    /// Runs on every frame.
    void Update(Environment& environment) override;
    void Reset() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnDispose() override;

private:
    /// The scene object may be destroyed a tick before its agent leaves the world.
    bool CanMove() const { return _actor && _actor->sceneObject; }

    void AddEnginePaces();
    void LinkBody(BodyModule& body);
    void WatchRooms(Environment& environment);
    void TakeStartPath(Environment& environment);
    void SetMoving(bool isMoving);
    void SetMappingTransform(bool isMapping);
    void Detach();

    void UpdateStarted(Environment& environment);
    void UpdateSpeed(Environment& environment);
    void UpdateAiThreadIfNeeded(Environment& environment);
    void ComputeLogicLayer(Environment& environment) { _layerEffects.Update(*this); }
    void TrackChannels(const std::vector<LogicLayerChannelEnum>& channels);

    float SqrContactDistance(const BodyModule& other) const;
    void OrderMove(Vector3 target, float sqrStopDistance);
    void EndTimedLookAt();
    void WaypointMove();
    void ComputeNextWaypoint();
    void Arrive();
    void EnterPace(uint32_t paceId);

    void CompleteLookAtHandler(Actor& actor);
    void ActorDestinationReachedHandler(Actor& actor);
    void TargetSpeedChangedHandler(float targetSpeed) { _speedController.SetTarget(targetSpeed); }
    void RoomSynchronizedHandler(uint32_t roomId);
    void RoomManagerChangedHandler(RoomManager& roomManager);
    void OwnerModuleAddedHandler(Agent& agent, AbstractModule& module);
    void MapActorTransformHandler(Environment& environment);

    // Every frame reads these.
    Ref<Actor> _actor;
    /// The pose that the sensors were last told of.
    Quaternion _lastRotation{0.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _lastPosition;
    const float _syncDeltaPositionSqr;
    SpeedController _speedController;
    SpeedEvents _speedEvents;
    const bool _deepSync;
    bool _static = false;
    bool _systemHasRoom = false;
    bool _askRoomComputation = false;
    /// A waypoint move waits for the start of the next tick.
    bool _isWaypointMoveOwed = false;

    Handle<Environment> _environment;
    Handle<BodyModule> _bodyModule;
    OrderedMap<uint32_t, Pace> _pacesIdToPace;
    std::optional<Pace> _currentPace;

    Handle<SceneObject> _lookAtTransform;
    bool _isLookAtTimed = false;

    Ref<Path> _waypointsGraph;
    Ref<PathNode> _currentTargetNode;
    /// How many waypoint moves are running inside one another, each having arrived at once.
    int _waypointMoveDepth = 0;

    LayerEffectTracker _layerEffects;
};

} // namespace Quillon
