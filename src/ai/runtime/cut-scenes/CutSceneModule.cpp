/*
 * Plays a cut scene as a chain of cubic segments, each from one key to the next. PlayCutScene sets
 * up the first segment, and RefreshBinding ties Update to the world's frames for as long as
 * playback may run. Each frame then advances the time, changes segment when the current one is
 * over, moves the target and updates the running timelines.
 */
#include "ai/runtime/cut-scenes/CutSceneModule.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

namespace {

Vector3 TangentOf(Quaternion rotation, float length)
{
    return rotation * Math::FORWARD * length;
}

} // namespace

void CutSceneModule::PlayCutScene(int firstKey)
{
    if (_isPlaying) {
        return;
    }
    // The last key starts no segment: with 4 keys, 0 to 2 are accepted and 3 is refused. The test
    // precedes every change, so a throw leaves the module as it was.
    if (firstKey < 0 || firstKey >= Count(cutScene->cutSceneKeys) - 1) {
        throw IndexError("A cut scene needs a key to start from, and one to end at.");
    }
    // Read before cutSceneStarted runs, so a listener that moves the target alters neither the
    // start of the path nor the pose to restore.
    const Pose present{_transform->transform.Position(), _transform->transform.Rotation()};
    _isPlaying = true;
    _originalPose = present;
    CleanTimelines();
    cutSceneStarted.Execute(*this);

    _currentKey = firstKey;
    _currentTime = 0.0f;
    const CutSceneKey& key = Key(firstKey);
    const Pose start = cutScene->interpolatePosition ? present : Pose{key.position, key.rotation};
    BeginSegment(start.position, TangentOf(start.rotation, key.tangent));
    RefreshBinding();
}

void CutSceneModule::StopCutScene()
{
    // Raises no signal. Timelines that still run stay in the list until the next PlayCutScene, a
    // new target or Reset disposes them.
    _isPlaying = false;
    _currentKey = 0;
    RefreshBinding();
}

void CutSceneModule::RestorePositionBeforeLastCutScene()
{
    if (_originalPose && _transform) {
        _transform->transform.SetPosition(_originalPose->position);
        _transform->transform.SetRotation(_originalPose->rotation);
    }
}

void CutSceneModule::SetTargetTransform(SceneObject& target)
{
    _transform = &target;
    CleanTimelines();
    for (const CutSceneKey& key : cutScene->cutSceneKeys) {
        for (const Ref<AbstractCutSceneTimeline>& timeline : key.timelines) {
            timeline->Initialize(target);
        }
    }
}

void CutSceneModule::Initialize(Environment& environment)
{
    _environment = &environment;
    // The world and the target must both be set before playing: PlayCutScene reads the target's
    // pose, and RefreshBinding binds nothing without a world.
    SetTargetTransform(*owner->actor->sceneObject);
    if (cutScene->playAtStart) {
        PlayCutScene();
    }
}

void CutSceneModule::Update(Environment& environment)
{
    if (_isPlaying && _transform) {
        UpdateCubicFromDeltaTime(environment.FrameDeltaTime());
    }
}

void CutSceneModule::Reset()
{
    CleanTimelines();
    _currentKey = 0;
    _environment.Reset();
    UnbindUpdate();
    cutSceneStarted.Dispose();
    cutSceneTerminate.Dispose();
    keyChanged.Dispose();
}

const CutSceneKey& CutSceneModule::Key(int index) const
{
    return At(cutScene->cutSceneKeys, index);
}

void CutSceneModule::SetPaused(bool isPaused)
{
    _isPaused = isPaused;
    RefreshBinding();
}

void CutSceneModule::RefreshBinding()
{
    // A scene that is played while paused therefore starts to move on resuming. The segment's time
    // stands still meanwhile.
    if (_isPlaying && !_isPaused && _environment) {
        BindUpdate(*_environment, &Environment::frameUpdated);
    } else {
        UnbindUpdate();
    }
}

void CutSceneModule::BeginSegment(Vector3 start, Vector3 startTangent)
{
    const CutSceneKey& end = Key(_currentKey + 1);
    _spline = {start, end.position, startTangent, TangentOf(end.rotation, end.tangent)};

    for (const Ref<AbstractCutSceneTimeline>& timeline : std::vector(Key(_currentKey).timelines)) {
        timeline->Start();
        timeline->terminated.SetBound({this, &CutSceneModule::TimelineTerminatedHandler}, true);
        _runningTimelines.push_back(timeline);
    }
}

void CutSceneModule::UpdateCubicFromDeltaTime(float deltaTime)
{
    _currentTime += deltaTime;
    if (_currentTime >= Key(_currentKey).time) {
        // The excess carries over: 0.98 s plus a frame of 0.05 s in a segment of 1 s begins the
        // next one at 0.03 s.
        _currentTime -= Key(_currentKey).time;
        if (++_currentKey >= Count(cutScene->cutSceneKeys) - 1) {
            cutSceneTerminate.Execute(*this);
            StopCutScene();
            return;
        }
        // The target is still where the last frame left it, so starting there rather than at the
        // key avoids a jump. Reusing the end tangent carries the direction across the key.
        BeginSegment(_transform->transform.Position(), _spline.tangentEnd);
        keyChanged.Execute(*this);
        // A listener may have called StopCutScene, which puts _currentKey back to 0. Going on
        // would move the target by the first key's timing.
        if (!_isPlaying) {
            return;
        }
    }

    const CutSceneKey& key = Key(_currentKey);
    // A segment without a duration counts as complete, which also avoids a division by zero.
    const float normalizedTime = key.time > 0.0f ? _currentTime / key.time : 1.0f;
    _transform->transform.SetPosition(_spline.At(key.timeCurve.Evaluate(normalizedTime)));
    UpdateTimelines(deltaTime);
}

void CutSceneModule::UpdateTimelines(float deltaTime)
{
    for (size_t index = 0; index < _runningTimelines.size(); ++index) {
        const Ref<AbstractCutSceneTimeline> timeline = _runningTimelines[index];
        timeline->Update(deltaTime, _currentTime, _spline);
    }
    // TimelineTerminatedHandler only notes the timelines that end. Removing them inside the loop
    // above would shift the indices and skip a neighbour.
    for (const Ref<AbstractCutSceneTimeline>& timeline : std::exchange(_toRemoveTimelines, {})) {
        timeline->Terminate();
        RemoveFirst(_runningTimelines, timeline);
    }
}

void CutSceneModule::CleanTimelines()
{
    for (const Ref<AbstractCutSceneTimeline>& timeline : std::exchange(_runningTimelines, {})) {
        timeline->Dispose();
    }
    _toRemoveTimelines.clear();
}

} // namespace Quillon
