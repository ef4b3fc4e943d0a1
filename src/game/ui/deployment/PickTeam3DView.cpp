/*
 * Stands the picked soldiers' 3D previews in the slots of a canvas while the team deployment state
 * is current. The model's signals ask for a slot to be filled or cleared. A preview that exists is
 * placed at once; otherwise one is requested, with a placeholder in between when bundles are
 * enabled, and OnSoldierPreviewReady places it on arrival. The slot is looked up again from the
 * model at that moment, since the team may have changed during the wait. Entering the state
 * rebuilds all the previews, and leaving it clears them.
 */
#include "game/ui/deployment/PickTeam3DView.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/bundles/Bundles.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/deployment/PickTeam3DModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char OFFSET_PARAMETER[] = "Offset";

/// Shield carriers stand behind the others, the first slot farthest back.
constexpr int SHIELD_DEPTH_PAST_SLOTS = 8;
// Neighbouring slots differ by one step of depth, so that soldiers side by side are staggered.
constexpr float EVEN_SLOT_DEPTH = 3;
constexpr float ODD_SLOT_DEPTH = 4;
constexpr float HEAVY_EXTRA_DEPTH = 4;
constexpr float STANDARD_EXTRA_DEPTH = 2;
constexpr float EVEN_PLACEHOLDER_DEPTH = 5;
constexpr float ODD_PLACEHOLDER_DEPTH = 6;

void ResetLocal(Transform& transform, Vector3 position)
{
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(Math::IDENTITY);
    transform.SetLocalScale(Math::ONE);
}

} // namespace

void PickTeam3DView::Describe(TypeBuilder<PickTeam3DView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("soldiersCanvas", &Self::_soldiersCanvas).Required();
    type.Field("soldiersRoot", &Self::_soldiersRoot).Required();
    type.Field("femHeightOffset", &Self::_femHeightOffset);
    type.Field("manHeightOffset", &Self::_manHeightOffset);
}

// A shield carrier in the first of five slots gets 5 + 8 - 0 = 13 and in the last 5 + 8 - 4 = 9.
// That is still beyond the deepest other soldier, a heavy one in an odd slot with 4 + 4 = 8, so a
// change to these constants must keep the gap.
float PickTeam3DView::SoldierDepth(const SoldierConfig& soldier, int index, int slotCount)
{
    if (soldier.weaponFamily == WeaponFamily::SHD) {
        return static_cast<float>(slotCount + SHIELD_DEPTH_PAST_SLOTS - index);
    }
    // A standard man gets 3 + 2 = 5 in an even slot and 4 + 2 = 6 in an odd one. Morphologies not
    // named here keep the plain 3 or 4.
    float depth = index % 2 == 0 ? EVEN_SLOT_DEPTH : ODD_SLOT_DEPTH;
    if (soldier.morphology == MAN_HEAVY) {
        depth += HEAVY_EXTRA_DEPTH;
    } else if (soldier.morphology == MAN_STANDARD) {
        depth += STANDARD_EXTRA_DEPTH;
    }
    return depth;
}

// Gives 5 or 6, the same depth as a standard man without a shield in that slot, whatever soldier
// is awaited.
float PickTeam3DView::PlaceholderDepth(int index)
{
    return index % 2 == 0 ? EVEN_PLACEHOLDER_DEPTH : ODD_PLACEHOLDER_DEPTH;
}

void PickTeam3DView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Both models are fetched first, because InitializationComplete binds to one of them and may
    // fill the slots right away.
    pickTeam3DModel = GetTesselModel<PickTeam3DModel>(this);
    _cameraModel = GetModel<CameraModel>();
    InitializationComplete();
}

/// The slots' parents undo the canvas's scale, so that a soldier keeps its own size.
void PickTeam3DView::InitializationComplete()
{
    const Vector3 canvasScale = _soldiersCanvas->Owner().transform.LossyScale();
    for (const Handle<SceneObject>& slot : _soldiersRoot) {
        if (SceneObject* parent = slot->Parent()) {
            // A canvas scale of 0.01 gives the parent a scale of 100, and the two cancel out.
            parent->transform.SetLocalScale({1 / canvasScale.x, 1 / canvasScale.y, 1 / canvasScale.z});
        }
    }
    pickTeam3DModel->pickSoldierSelectedTile.Bind({this, &Self::UpdateSoldier});
    pickTeam3DModel->clearSoldierSelectedTile.Bind({this, &Self::ClearSoldier});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The signal reports only later changes, so the state that is already current is checked once
    // by hand.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void PickTeam3DView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The models may be missing when the view goes before it was fully set up, hence the tests.
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    if (pickTeam3DModel) {
        pickTeam3DModel->pickSoldierSelectedTile.UnbindAll(this);
        pickTeam3DModel->clearSoldierSelectedTile.UnbindAll(this);
    }
}

void PickTeam3DView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void PickTeam3DView::CheckViewActivate(const StateController* state)
{
    // Unbinding first keeps a repeated entry from binding twice, and outside the deployment state
    // it stops late previews from being placed.
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    if (state && state->Is<TeamDeploymentState>()) {
        _root->SetActive(true);
        uiSoldiersModel->onSoldierPreviewReady.Bind({this, &Self::OnSoldierPreviewReady});
        Execute(ClearSoldiersPreviewCommand());
        StartRoutine(PrepareSoldiersWithDelay());
        return;
    }
    _root->SetActive(false);
    // A copy is walked, so that a change to the model's map during the calls cannot disturb the
    // loop.
    const OrderedMap<int, Ref<SoldierConfig>> shown = pickTeam3DModel->soldierConfigs;
    for (const auto& [index, soldier] : shown) {
        ClearSoldier(index, soldier.Get());
    }
}

/// One frame later, once the previews that the clearing destroyed are gone.
Task<> PickTeam3DView::PrepareSoldiersWithDelay()
{
    co_await NextFrame();
    // Read after the wait, so that picks made during that frame are included.
    const OrderedMap<int, Ref<SoldierConfig>> shown = pickTeam3DModel->soldierConfigs;
    for (const auto& [index, soldier] : shown) {
        UpdateSoldier(index, soldier.Get());
    }
}

/// The slot is found from the model, not from the index given.
void PickTeam3DView::UpdateSoldier(int, SoldierConfig* soldier)
{
    if (!soldier) {
        return;
    }
    // An existing preview takes the same path as one that has just arrived, which also moves it to
    // its present slot.
    if (const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(soldier->id)) {
        OnSoldierPreviewReady(*preview);
        return;
    }
    if (Bundles::Instance().Enabled()) {
        InitializePlaceholder(*soldier, AddPlaceholderSoldier(*soldier));
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    // The answer comes back through onSoldierPreviewReady, not from this call.
    Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, {Ref<SoldierConfig>(soldier)}));
}

void PickTeam3DView::InitializePlaceholder(const SoldierConfig& soldier, SceneObject* placeholder)
{
    if (!placeholder) {
        LiveLogger::LogWarning("Placeholder cannot be null.");
        return;
    }
    const int index = pickTeam3DModel->FindIdFromSoldierConfig(&soldier);
    // The index is used to subscript the slots below, so it must pass this test first. A soldier
    // that left the team has no slot, and its placeholder is detached and hidden.
    if (!IsSlot(index)) {
        LiveLogger::LogWarning(
            fmt::format("[PickTeam3DView] InstantiatePlaceholderSoldier: Cannot find index[{}] for soldierConfig[{}]",
                        index, soldier.id));
        placeholder->SetParent(nullptr);
        placeholder->SetActive(false);
        return;
    }
    placeholder->SetActive(true);
    placeholder->SetParent(_soldiersRoot[index].Get());
    SetPlaceholderSoldierPosition(*placeholder, index);
}

void PickTeam3DView::OnSoldierPreviewReady(UISoldier& preview)
{
    if (!preview.soldierRoot) {
        return;
    }
    // Comes before the slot lookup, so that the placeholder goes even when the soldier no longer
    // has a slot.
    RemovePlaceholder(preview.soldierConfig.Get());
    SceneObject& soldierRoot = *preview.soldierRoot;
    const int index = pickTeam3DModel->FindIdFromSoldierConfig(preview.soldierConfig.Get());
    if (!IsSlot(index)) {
        LiveLogger::LogWarning(
            fmt::format("[PickTeam3DView] OnSoldierInstantiated: Cannot find index[{}] for soldierConfig[{}]", index,
                        preview.SoldierId()));
        soldierRoot.SetParent(nullptr);
        soldierRoot.SetActive(false);
        return;
    }
    soldierRoot.SetActive(true);
    // The parent is set before the position, because the position, rotation and scale that follow
    // are local to the slot.
    soldierRoot.SetParent(_soldiersRoot[index].Get());
    SetSoldierPosition(preview, index);
    // Soldiers side by side should not idle in step.
    if (preview.soldierAnimator && preview.soldierAnimator->GetFloat(OFFSET_PARAMETER) <= 0) {
        preview.soldierAnimator->SetFloat(OFFSET_PARAMETER, Global<Random>().Range(0.0f, 1.0f));
    }
    OnWeaponChanged(preview.SoldierId());
}

// The depth moves the slot, while the height moves the soldier inside it. Only the two standard
// morphologies have a height offset; the others stand at 0.
void PickTeam3DView::SetSoldierPosition(const UISoldier& preview, int index)
{
    const SoldierConfig& soldier = *preview.soldierConfig;
    SetSlotDepth(index, SoldierDepth(soldier, index, static_cast<int>(_soldiersRoot.size())));
    float height = 0;
    if (soldier.morphology == MAN_STANDARD) {
        height = _manHeightOffset;
    } else if (soldier.morphology == FEMALE_STANDARD) {
        height = _femHeightOffset;
    }
    ResetLocal(preview.soldierRoot->transform, {0, height, 0});
}

void PickTeam3DView::SetPlaceholderSoldierPosition(SceneObject& placeholder, int index)
{
    SetSlotDepth(index, PlaceholderDepth(index));
    ResetLocal(placeholder.transform, {0, _manHeightOffset, 0});
}

// Keeps the slot's x and y and replaces z. Depth is counted in units of the slot's own scale: a
// depth of 5 at a scale of 2 gives z = 10. Setting it anew each time means that repeated calls do
// not add up.
void PickTeam3DView::SetSlotDepth(int index, float depth)
{
    Transform& slot = _soldiersRoot[index]->transform;
    const Vector3 position = slot.LocalPosition();
    slot.SetLocalPosition({position.x, position.y, depth * slot.LocalScale().y});
}

/// A preview that stands in another slot stays.
void PickTeam3DView::ClearSoldier(int index, SoldierConfig* soldier)
{
    if (!soldier) {
        return;
    }
    RemovePlaceholder(soldier);
    const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(soldier->id);
    if (!preview || !preview->soldierRoot || !IsSlot(index)) {
        return;
    }
    // A soldier moved from slot 1 to slot 3 may already hang under slot 3 when the clearing of
    // slot 1 arrives; removing its preview then would empty the new place.
    if (preview->soldierRoot->Parent() == _soldiersRoot[index].Get()) {
        Dispatch(RemoveSoldierPreviewCommand({Ref<SoldierConfig>(soldier)}));
    }
}

} // namespace Halberd
