/*
 * Ties an agent's movement to its environment. Initialize connects the actor, engine, body,
 * terrain and rooms, and SetMoving hooks the module to the environment's signals. In a running
 * frame UpdateStarted prepares the actor, and Update sets the speed, moves the actor and then
 * reports the new pose to the environment's proxy if it has changed enough. Room ids come back
 * through RoomSynchronizedHandler, which refreshes the terrain and logic layers. Detach undoes
 * these ties for both Reset and OnDispose.
 */
#include "ai/runtime/locomotion/LocomotionModule.h"

#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/world/Environment.h"
#include "engine/terrain/Terrain.h"

// The module's life in its world. Its orders are in LocomotionOrders.cpp, and its paces in LocomotionSpeeds.cpp.
namespace Quillon {

// The other initializers read the member `engine`, since the parameter has been moved from. The
// member must therefore be declared before them in the class.
LocomotionModule::LocomotionModule(Ref<Engine> agentEngine)
    : engine(std::move(agentEngine)),
      _syncDeltaPositionSqr(engine->syncDeltaPosition * engine->syncDeltaPosition),
      _speedController(engine),
      _deepSync(engine->deepSync)
{
    engine->speed = 0.0f;
    engine->maxAngularSpeed = engine->angularSpeed;
    engine->targetSpeedChanged.Bind({this, &LocomotionModule::TargetSpeedChangedHandler});
}

void LocomotionModule::BindLogicLayer(LogicLayerChannelEnum channel, EffectListener callback)
{
    _layerEffects.Track(channel, *owner).Bind(std::move(callback));
    // Hooked here as well as in Initialize, so that a bound channel is served even when
    // `computeLogicLayers` is off.
    changed.SetBound({this, &LocomotionModule::ComputeLogicLayer}, true);
}

// Throws for a channel that is not watched and for a callback that is not bound;
// HasLogicLayerBinding tells beforehand. The channel itself stays watched after its last callback
// goes.
void LocomotionModule::UnbindLogicLayer(LogicLayerChannelEnum channel, const EffectListener& callback)
{
    LayerEffectTracker::EffectSignal* signal = _layerEffects.FindSignal(channel);
    if (!signal) {
        throw InvalidOperationError("No events are bound this channel : " + EnumName(channel));
    }
    if (!signal->HasCallback(callback)) {
        throw InvalidOperationError("This callback is not bound on the channel : " + EnumName(channel));
    }
    signal->Unbind(callback);
}

bool LocomotionModule::HasLogicLayerBinding(LogicLayerChannelEnum channel, const EffectListener& callback)
{
    const LayerEffectTracker::EffectSignal* signal = _layerEffects.FindSignal(channel);
    return signal && signal->HasCallback(callback);
}

Ref<LayerEffect> LocomotionModule::GetCurrentLayerEffect(LogicLayerChannelEnum channel) const
{
    return _layerEffects.CurrentEffect(channel);
}

void LocomotionModule::Initialize(Environment& environment)
{
    // Has to be set before LinkBody and SetMappingTransform, which bind nothing without an
    // environment.
    _environment = &environment;
    _actor = owner->actor;
    _actor->engine = engine;
    _actor->completeLookAt.Bind({this, &LocomotionModule::CompleteLookAtHandler});
    _actor->destinationReached.Bind({this, &LocomotionModule::ActorDestinationReachedHandler});
    _lastPosition = _actor->position;

    if (engine->useTerrainHeight) {
        engine->terrain = environment.terrainReference ? environment.terrainReference.Get() : Terrain::FindActive();
    }
    if (engine->paceBaseEngine) {
        AddEnginePaces();
    }
    if (const Ref<BodyModule> body = owner->GetModule<BodyModule>()) {
        _actor->bodyRadius = body->body->boundingSphereRadius;
        LinkBody(*body);
    } else {
        // Without a body the module does not hook itself to the frame yet; OwnerModuleAddedHandler
        // does so when one arrives.
        owner->moduleAdded.Bind({this, &LocomotionModule::OwnerModuleAddedHandler});
    }
    if (const Ref<AnimationModule> animation = owner->GetModule<AnimationModule>()) {
        _actor->animationCollection = animation->animationCollection;
    }
    if (!_deepSync) {
        environment.proxy->UnsyncVisualAgent(*owner);
    }
    SetMappingTransform(engine->forceMapActorTransform);
    if (engine->computeLogicLayers) {
        changed.Bind({this, &LocomotionModule::ComputeLogicLayer});
        TrackChannels(environment.AvailableChannels());
    }
    // Comes before TakeStartPath, which would otherwise have its movement cancelled at once.
    Stop();
    WatchRooms(environment);
    if (engine->startPath.enable) {
        TakeStartPath(environment);
    }
}

void LocomotionModule::Update(Environment& environment)
{
    // Advance runs even while the agent cannot move or the events are silenced, so it keeps
    // following the speed; silencing holds back only the signal. CanMove is asked afterwards, so a
    // listener's change to the movement counts in this same frame.
    if (SpeedEvents::SpeedSignal* passed = _speedEvents.Advance(engine->speed); passed && !silenceSpeedEvents) {
        passed->Execute(*this);
    }
    if (!CanMove()) {
        return;
    }
    // The speed is settled before the actor steps, and the pose is compared with the last one sent
    // only after the step.
    UpdateSpeed(environment);
    _actor->Update(environment.Fps());
    UpdateAiThreadIfNeeded(environment);
}

void LocomotionModule::Reset()
{
    // Detach needs the owner to remove the room callback, so the owner is released after it.
    Detach();
    owner.Reset();
}

void LocomotionModule::Pause()
{
    SetMoving(false);
    SetMappingTransform(false);
}

void LocomotionModule::Resume()
{
    SetMoving(true);
    SetMappingTransform(engine->forceMapActorTransform);
}

void LocomotionModule::OnDispose()
{
    // Beyond what Reset does, this also drops the paces, the path and the engine binding made in
    // the constructor, which Reset leaves in place.
    Detach();
    engine->targetSpeedChanged.UnbindAll(this);
    paceChanged.Dispose();
    waypointChanged.Dispose();
    lookedAt.Dispose();
    pathChanged.Dispose();
    _pacesIdToPace.Clear();
    _currentPace.reset();
    _lookAtTransform.Reset();
    _waypointsGraph.Reset();
    _currentTargetNode.Reset();
}

void LocomotionModule::LinkBody(BodyModule& body)
{
    _bodyModule = &body;
    SetMoving(true);
}

void LocomotionModule::WatchRooms(Environment& environment)
{
    // The callback is registered and the current pose sent before a room is asked for, so that the
    // request finds both in place.
    environment.proxy->RegisterMessageCallback(*owner, MessageType::COMPUTE_ROOM,
                                               {this, &LocomotionModule::RoomSynchronizedHandler});
    environment.proxy->TryUpdateAgent(*owner, _actor->position, _actor->Orientation());

    RoomManager& rooms = *environment.roomManager;
    rooms.roomAdded.Bind({this, &LocomotionModule::RoomManagerChangedHandler});
    rooms.roomRemoved.Bind({this, &LocomotionModule::RoomManagerChangedHandler});
    // While the system has no rooms, no room requests are sent; RoomManagerChangedHandler lifts
    // this later.
    _systemHasRoom = !rooms.Rooms().IsEmpty();
    if (_systemHasRoom) {
        environment.proxy->ComputeEnvironementRoom(*owner);
    }
}

void LocomotionModule::TakeStartPath(Environment& environment)
{
    // The graph is kept even when `followAtStart` is off. If none is found under the name, the
    // agent stays as Initialize left it.
    _waypointsGraph = environment.pathManager->GetWaypointsGraph(engine->startPath.pathName);
    if (_waypointsGraph && engine->startPath.followAtStart) {
        engine->SetTargetSpeed(engine->maxSpeed);
        Restore();
        FollowPath(_waypointsGraph);
    }
}

void LocomotionModule::SetMoving(bool isMoving)
{
    // Before Initialize and after Detach there is nothing to bind to, so Pause and Resume have no
    // effect then.
    if (!_environment) {
        return;
    }
    if (isMoving) {
        BindUpdate(*_environment, &Environment::frameUpdated);
    } else {
        UnbindUpdate();
    }
    _environment->updateStarted.SetBound({this, &LocomotionModule::UpdateStarted}, isMoving);
}

void LocomotionModule::SetMappingTransform(bool isMapping)
{
    if (_environment) {
        _environment->frameUpdated.SetBound({this, &LocomotionModule::MapActorTransformHandler}, isMapping);
    }
}

// The handles are reset last because the unbinding goes through them. Each is tested first, since
// Detach may run before Initialize, or a second time when OnDispose follows Reset.
void LocomotionModule::Detach()
{
    SetMoving(false);
    SetMappingTransform(false);
    if (owner) {
        owner->moduleAdded.UnbindAll(this);
    }
    if (owner && _environment) {
        _environment->proxy->RemoveMessageCallback(*owner, MessageType::COMPUTE_ROOM,
                                                   {this, &LocomotionModule::RoomSynchronizedHandler});
    }
    if (_actor) {
        _actor->completeLookAt.UnbindAll(this);
        _actor->destinationReached.UnbindAll(this);
    }
    if (_environment) {
        _environment->roomManager->roomAdded.UnbindAll(this);
        _environment->roomManager->roomRemoved.UnbindAll(this);
    }
    _speedEvents.Clear();
    _layerEffects.Clear();

    changed.Dispose();
    moved.Dispose();
    stopped.Dispose();
    restored.Dispose();
    destinationReached.Dispose();
    roomChanged.Dispose();

    _environment.Reset();
    _bodyModule.Reset();
    _actor.Reset();
}

void LocomotionModule::UpdateStarted(Environment& environment)
{
    if (CanMove() && _isWaypointMoveOwed) {
        WaypointMove();
    }
    // Asked again because WaypointMove may have changed the answer.
    if (CanMove()) {
        _actor->StartUpdate();
    }
}

void LocomotionModule::UpdateAiThreadIfNeeded(Environment& environment)
{
    // Measured from the last pose sent, not from the last frame, so slow drift adds up. With a
    // `syncDeltaPosition` of 0.5 the limit is 0.25: one step of 0.4 gives 0.16 and is not sent,
    // but a second in the same direction gives 0.64 and is. For rotation, equal orientations have
    // a dot product of 1, and a `syncDeltaRotation` of 0.01 sends anything below 0.99.
    const bool hasMoved = Math::DistanceSquared(_lastPosition, _actor->position) > _syncDeltaPositionSqr ||
                          Math::Dot(_lastRotation, _actor->Orientation()) < 1.0f - engine->syncDeltaRotation;
    if (hasMoved) {
        _lastPosition = _actor->position;
        _lastRotation = _actor->Orientation();
        environment.proxy->TryUpdateAgent(*owner, _lastPosition, _lastRotation);
        changed.Execute(environment);
        moved.Execute(*this);
    }
    // The exchange stands on the left so that it runs, and clears the request, even when the agent
    // has moved.
    const bool isRoomInDoubt = std::exchange(_askRoomComputation, false) || hasMoved;
    // A listener of the signals above may have reset the module, which empties `owner`.
    if (isRoomInDoubt && _systemHasRoom && owner) {
        environment.proxy->ComputeEnvironementRoom(*owner);
    }
}

void LocomotionModule::TrackChannels(const std::vector<LogicLayerChannelEnum>& channels)
{
    for (const LogicLayerChannelEnum channel : channels) {
        _layerEffects.Track(channel, *owner);
    }
}

void LocomotionModule::RoomSynchronizedHandler(uint32_t roomId)
{
    if (!_environment) {
        return;
    }
    Environment& environment = *_environment;
    // A strong reference keeps the former room alive until `roomChanged` has been raised, even if
    // the manager has dropped it.
    const Ref<EnvironmentRoom> previous = owner->currentRoom.Lock();
    const Ref<EnvironmentRoom> room = environment.roomManager->GetRoomById(roomId);
    owner->currentRoom = room;

    // The layers belong to the former surroundings, so they are dropped before ComputeLogicLayer
    // runs below.
    _layerEffects.ForgetLayers();
    if (room && engine->computeLogicLayers) {
        TrackChannels(room->AvailableChannels());
    }
    if (room && engine->useTerrainHeight) {
        // The room's own terrain wins over the environment's. If neither exists, the engine keeps
        // the terrain it had.
        if (room->terrainReference) {
            engine->terrain = room->terrainReference;
        } else if (environment.terrainReference) {
            engine->terrain = environment.terrainReference;
        }
    }
    ComputeLogicLayer(environment);
    // Raised last, so that listeners find the owner's room, the terrain and the layers already
    // updated.
    roomChanged.Execute(*this, previous.Get(), room.Get());
}

void LocomotionModule::RoomManagerChangedHandler(RoomManager& roomManager)
{
    _systemHasRoom = true;
    // Only a flag is set, so several room changes before the next update lead to one request.
    _askRoomComputation = true;
}

void LocomotionModule::OwnerModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    if (BodyModule* body = Cast<BodyModule>(&module)) {
        LinkBody(*body);
        // The binding lasts through modules of other kinds and ends with the first body, so later
        // additions do not link again.
        agent.moduleAdded.UnbindAll(this);
    }
}

void LocomotionModule::MapActorTransformHandler(Environment& environment)
{
    if (CanMove()) {
        // Copies the position from the scene object to the actor, so that whatever moved the
        // object is taken over; the orientation is left alone.
        _actor->position = _actor->sceneObject->transform.Position();
    }
}

} // namespace Quillon
