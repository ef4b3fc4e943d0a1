/*
 * Releases soldiers from a cinematic prop when its animation events ask, and lets two kinds of
 * timeline clip steer the camera and the interface. An event only queues the object at a slot; the
 * late update then detaches it and fires its trigger. Each clip asset looks up the
 * CinematicTimelineView on its target and hands it, with its own settings, to a behaviour that
 * pushes them on every processed frame.
 */
#include "game/ui/cinematics/CinematicProps.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/cinematics/CinematicTimelineView.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char TRIGGER_CINEMATIC_ACTION[] = "Cinematic_Action";

} // namespace

void CinematicPropsBehaviour::Describe(TypeBuilder<CinematicPropsBehaviour>& type)
{
    type.Field("agentSpawns", &Self::agentSpawns);
    type.Method("TriggerOnSlot1", &Self::TriggerOnSlot1);
    type.Method("TriggerOnSlot2", &Self::TriggerOnSlot2);
    type.Method("TriggerOnSlot3", &Self::TriggerOnSlot3);
    type.Method("TriggerOnSlot4", &Self::TriggerOnSlot4);
    type.Method("TriggerOnSlot5", &Self::TriggerOnSlot5);
    type.Method("TriggerOnSlotAll", &Self::TriggerOnSlotAll);
    type.Method("TriggerOnSlotMask", &Self::TriggerOnSlotMask);
}

// Queues the slot's first child if it has an animator, even an inactive one. A slot that is out of
// range, has no spawn or has no child is passed over, so TriggerOnSlotAll works on a prop with
// fewer than five spawns.
void CinematicPropsBehaviour::TriggerOnSlot(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(agentSpawns.size()) || !agentSpawns[slot]) {
        return;
    }
    SceneObject& spawn = *agentSpawns[slot];
    if (spawn.ChildCount() == 0) {
        return;
    }
    SceneObject& prop = spawn.Child(0);
    if (prop.GetComponentInChildren<Engine::Animator>(Inactive::INCLUDE)) {
        animatorsToTrigger.emplace_back(&prop);
        dirty = true;
    }
}

void CinematicPropsBehaviour::TriggerOnSlotAll()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        TriggerOnSlot(slot);
    }
}

void CinematicPropsBehaviour::TriggerOnSlotMask(const Engine::AnimationEvent& event)
{
    // Padding to five digits keeps digits[slot] in range for small numbers: 101 becomes "00101",
    // which gives a mask of 4 + 16 = 20 and selects slots 2 and 4.
    const std::string digits = fmt::format("{:05d}", event.intParameter);
    int mask = 0;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (digits[slot] == '1') {
            mask += POWER_OF_TWO[slot];
        }
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if ((mask & POWER_OF_TWO[slot]) != 0) {
            TriggerOnSlot(slot);
        }
    }
}

void CinematicPropsBehaviour::OnLateUpdate()
{
    if (!dirty) {
        return;
    }
    // The queue is taken over before the loop, so a release queued while it runs waits for the
    // next late update instead of changing the vector being walked.
    const std::vector<Handle<SceneObject>> queued = std::move(animatorsToTrigger);
    animatorsToTrigger.clear();
    dirty = false;
    for (const Handle<SceneObject>& prop : queued) {
        if (!prop) {
            continue;
        }
        // Once detached, it is no longer the slot's first child, so a later event releases the
        // next one, if there is one.
        prop->SetParent(nullptr);
        if (Engine::Animator* animator = prop->GetComponentInChildren<Engine::Animator>(Inactive::INCLUDE)) {
            animator->SetTrigger(TRIGGER_CINEMATIC_ACTION);
        }
    }
}

void CinematicPropsBehaviour::OnDestroy()
{
    animatorsToTrigger.clear();
    dirty = false;
}

void CameraBlendingClipAsset::Describe(TypeBuilder<CameraBlendingClipAsset>& type)
{
    type.Field("blendCut", &Self::blendCut);
}

Ref<Engine::TimelineBehaviour> CameraBlendingClipAsset::BeginOn(SceneObject& object) const
{
    return New<CameraBlendingClipBehaviour>(object.GetComponent<CinematicTimelineView>(), blendCut);
}

void CameraBlendingClipBehaviour::ProcessFrame(float)
{
    if (clipDirectorView) {
        clipDirectorView->SetCameraCut(blendCut);
    }
}

void SoldierCanvasClipAsset::Describe(TypeBuilder<SoldierCanvasClipAsset>& type)
{
    type.Field("showUI", &Self::showUI);
    type.Field("showBossUI", &Self::showBossUI);
}

Ref<Engine::TimelineBehaviour> SoldierCanvasClipAsset::BeginOn(SceneObject& object) const
{
    return New<SoldierCanvasClipBehaviour>(object.GetComponent<CinematicTimelineView>(), showUI, showBossUI);
}

void SoldierCanvasClipBehaviour::ProcessFrame(float)
{
    if (clipDirectorView) {
        clipDirectorView->ShowUI(showUI, showBossUI);
    }
}

} // namespace Halberd
