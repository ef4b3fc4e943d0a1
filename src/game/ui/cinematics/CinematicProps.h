#pragma once

#include "engine/animation/timeline/TimelineClips.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class Animator;
struct AnimationEvent;
} // namespace Engine

namespace Halberd {

/// A prop of a cinematic that carries soldiers at up to five spawn slots. The animation events of its clips release
/// the soldier at a slot, which then plays its own cinematic action; the release happens after the frame's animation.
class CinematicPropsBehaviour final : public Component
{
    DECLARE_TYPE(CinematicPropsBehaviour, Component);

public:
    static constexpr std::array<int, 5> POWER_OF_TWO{1, 2, 4, 8, 16};
    static constexpr int SLOT_COUNT = static_cast<int>(POWER_OF_TWO.size());

    static void Describe(TypeBuilder<CinematicPropsBehaviour>& type);

    void TriggerOnSlot1() { TriggerOnSlot(0); }
    void TriggerOnSlot2() { TriggerOnSlot(1); }
    void TriggerOnSlot3() { TriggerOnSlot(2); }
    void TriggerOnSlot4() { TriggerOnSlot(3); }
    void TriggerOnSlot5() { TriggerOnSlot(4); }
    void TriggerOnSlotAll();
    /// The event's number, written with five digits at least: a "1" at place i, from the left, selects slot i.
    void TriggerOnSlotMask(const Engine::AnimationEvent& event);

    /// Slot i is `agentSpawns[i]`.
    std::vector<Handle<SceneObject>> agentSpawns;

private:
    void TriggerOnSlot(int slot);
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The props taken from their slots, whose animators are triggered after the animation.
    std::vector<Handle<SceneObject>> animatorsToTrigger;
    bool dirty = false;
};

class CinematicTimelineView;

/// A timeline clip that, while it plays, has the rig camera cut between its cameras or blend as usual.
class CameraBlendingClipAsset final : public Engine::TargetedTimelineClip
{
    DECLARE_TYPE(CameraBlendingClipAsset, TargetedTimelineClip);

public:
    static void Describe(TypeBuilder<CameraBlendingClipAsset>& type);

    bool blendCut = false;

private:
    Ref<Engine::TimelineBehaviour> BeginOn(SceneObject& object) const override;
};

/// One play of a camera-blending clip.
class CameraBlendingClipBehaviour final : public Engine::TimelineBehaviour
{
public:
    CameraBlendingClipBehaviour(Handle<CinematicTimelineView> clipDirectorView, bool blendCut)
        : clipDirectorView(clipDirectorView), blendCut(blendCut)
    {
    }

    void ProcessFrame(float seconds) override;

    /// The target's timeline bridge, or none.
    Handle<CinematicTimelineView> clipDirectorView;
    bool blendCut = false;
};

/// A timeline clip that, while it plays, shows or hides the soldiers' canvases and the boss panel as an action camera
/// does.
class SoldierCanvasClipAsset final : public Engine::TargetedTimelineClip
{
    DECLARE_TYPE(SoldierCanvasClipAsset, TargetedTimelineClip);

public:
    static void Describe(TypeBuilder<SoldierCanvasClipAsset>& type);

    bool showUI = true;
    bool showBossUI = true;

private:
    Ref<Engine::TimelineBehaviour> BeginOn(SceneObject& object) const override;
};

/// One play of a soldier canvas clip.
class SoldierCanvasClipBehaviour final : public Engine::TimelineBehaviour
{
public:
    SoldierCanvasClipBehaviour(Handle<CinematicTimelineView> clipDirectorView, bool showUI, bool showBossUI)
        : clipDirectorView(clipDirectorView), showUI(showUI), showBossUI(showBossUI)
    {
    }

    void ProcessFrame(float seconds) override;

    /// The target's timeline bridge, or none.
    Handle<CinematicTimelineView> clipDirectorView;
    bool showUI = true;
    bool showBossUI = true;
};

} // namespace Halberd
