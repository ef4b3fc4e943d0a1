#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/cut-scenes/CutScene.h"

namespace Quillon {

/// Moves an agent's scene object, or another target, along a cut scene's path on every frame. Only the keys' timelines
/// turn it. Playback holds while the module or its world is paused.
class CutSceneModule : public AbstractModule
{
    DECLARE_TYPE(CutSceneModule, AbstractModule);

public:
    const Ref<CutScene> cutScene;

    Signal<CutSceneModule&> cutSceneStarted;
    /// A later segment has begun.
    Signal<CutSceneModule&> keyChanged;
    /// The end was reached. IsPlaying() is still true while the listeners run.
    Signal<CutSceneModule&> cutSceneTerminate;

    explicit CutSceneModule(Ref<CutScene> scene) : cutScene(std::move(scene)) {}

    bool IsPlaying() const { return _isPlaying; }
    int CurrentKey() const { return _currentKey; }

    /// Does nothing while playing. Throws IndexError unless another key follows the first one.
    void PlayCutScene(int firstKey = 0);
    void StopCutScene();
    void RestorePositionBeforeLastCutScene();
    void SetTargetTransform(SceneObject& target);

    void Initialize(Environment& environment) override;

    /// Runs on every frame of the playback.
    void Update(Environment& environment) override;
    void Reset() override;
    void Pause() override { SetPaused(true); }
    void Resume() override { SetPaused(false); }

private:
    struct Pose
    {
        Vector3 position;
        Quaternion rotation;
    };

    const CutSceneKey& Key(int index) const;
    void SetPaused(bool isPaused);
    void RefreshBinding();
    void BeginSegment(Vector3 start, Vector3 startTangent);
    void UpdateCubicFromDeltaTime(float deltaTime);
    void UpdateTimelines(float deltaTime);
    void CleanTimelines();
    void TimelineTerminatedHandler(AbstractCutSceneTimeline& timeline) { _toRemoveTimelines.emplace_back(&timeline); }

    Handle<Environment> _environment;
    Handle<SceneObject> _transform;
    std::optional<Pose> _originalPose;
    bool _isPlaying = false;
    bool _isPaused = false;

    int _currentKey = 0;
    /// Seconds into the current segment.
    float _currentTime = 0.0f;
    CubicHermiteSpline _spline;
    std::vector<Ref<AbstractCutSceneTimeline>> _runningTimelines;
    std::vector<Ref<AbstractCutSceneTimeline>> _toRemoveTimelines;
};

} // namespace Quillon
