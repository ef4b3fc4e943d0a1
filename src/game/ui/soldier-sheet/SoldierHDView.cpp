/*
 * Keeps the weapons, effects and weapon layer of one previewed soldier in step with its animator.
 * The view takes the preview from the soldiers model, at once if it is there and otherwise when
 * the model announces it, and then binds to the animator's state watcher. Each entry into the
 * stand state puts the weapons back in their default places, loading the main weapon first if
 * needed. Operations called from animation clips reach their objects through the table of anchors
 * by name. Until the preview is known, the methods that need its animator do nothing.
 */
#include "game/ui/soldier-sheet/SoldierHDView.h"

#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/math/Scalar.h"
#include "base/tasks/Waits.h"
#include "engine/animation/AnimationName.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/weapons/WeaponEnums.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"
#include "game/ui/rendering/PostProcessViews.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr Color PRESELECTED_COLOR{0, 0, 1, 1};
constexpr float PRESELECTED_GRADIENT_INTENSITY = 0.35f;

} // namespace

void SoldierHDView::Describe(TypeBuilder<SoldierHDView>& type)
{
    type.Field("soldierId", &Self::soldierId);
    type.Field("activeAbilityWeapon", &Self::activeAbilityWeapon);
    type.Field("passiveAbilityWeapon", &Self::passiveAbilityWeapon);
    type.Field("anchors", &Self::anchors);
    type.Method("ActivateAbilityWeaponLeft", &Self::ActivateAbilityWeaponLeft);
    type.Method("ActivateAbilityWeaponRight", &Self::ActivateAbilityWeaponRight);
    type.Method("ActivateMainWeaponLeft", &Self::ActivateMainWeaponLeft);
    type.Method("ActivateMainWeaponRight", &Self::ActivateMainWeaponRight);
    type.Method("DeactivateActiveWeapon", &Self::DeactivateActiveWeapon);
    type.Method("DeactivateMainWeapon", &Self::DeactivateMainWeapon);
    type.Method("EnableObject", &Self::EnableObject);
    type.Method("DisableObject", &Self::DisableObject);
    type.Method("StartFX", &Self::StartFX);
    type.Method("StopFX", &Self::StopFX);
    type.Method("FadeInPostProcess", &Self::FadeInPostProcess);
    type.Method("FadeOutPostProcess", &Self::FadeOutPostProcess);
    type.Method("EnableWeaponLayer", &Self::EnableWeaponLayer);
    type.Method("DisableWeaponLayer", &Self::DisableWeaponLayer);
}

void SoldierHDView::OnCustomTesselReady()
{
    AbstractSoldierPreviewView::OnCustomTesselReady();
    for (const Handle<SceneObject>& anchor : anchors) {
        // Empty slots are skipped. The key is the object's own name, so a hand is found only if
        // its object is named exactly like ANCHOR_LEFT_HAND or ANCHOR_RIGHT_HAND.
        if (anchor) {
            _anchorNameToAnchor.Set(anchor->Name(), anchor);
        }
    }
    // Before the first binding, which checks the current state against it.
    _stateStandHash = AnimationHash(STATE_STAND_PATH);
    // The preview may have been loaded before this view was ready, in which case waiting for the
    // event alone could miss it.
    soldierPreview = uiSoldiersModel->GetSoldier(soldierId);
    if (soldierPreview) {
        BindStates();
    } else {
        uiSoldiersModel->onSoldierPreviewReady.Bind({this, &Self::OnSoldierPreviewReady});
    }
}

void SoldierHDView::OnCustomDestroy()
{
    AbstractSoldierPreviewView::OnCustomDestroy();
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    Animator* animator = PreviewAnimator();
    // BindStates binds to the first watcher, so the callbacks are taken off that one.
    const auto watchers = animator ? animator->GetBehaviours<Quillon::StateMachineWatcher>()
                                   : std::vector<Quillon::StateMachineWatcher*>();
    if (!watchers.empty()) {
        watchers.front()->stateEnter.UnbindAll(this);
        watchers.front()->destroyed.UnbindAll(this);
    }
}

void SoldierHDView::OnEnable()
{
    AbstractSoldierPreviewView::OnEnable();
    // The layer returns to full weight, which also ends a blend left from before the view was
    // disabled. Both calls return early while there is no preview.
    ResetWeaponLayerWeight();
    BindStates();
}

Animator* SoldierHDView::PreviewAnimator() const
{
    return soldierPreview ? soldierPreview->soldierAnimator.Get() : nullptr;
}

void SoldierHDView::OnSoldierPreviewReady(UISoldier& soldier)
{
    // A scene that loads several previews tells of each of them: only this view's soldier is taken.
    if (soldier.SoldierId() != soldierId) {
        return;
    }
    // The wanted soldier has been found, so later announcements no longer concern this view.
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    soldierPreview = &soldier;
    BindStates();
    UpdateLockedFx(soldier);
}

// May run repeatedly: when the preview arrives, on each enabling and after a watcher is destroyed.
// The watchers are fetched anew each time, so a replaced one is picked up.
void SoldierHDView::BindStates()
{
    Animator* animator = PreviewAnimator();
    if (!animator) {
        return;
    }
    const std::vector<Quillon::StateMachineWatcher*> watchers = animator->GetBehaviours<Quillon::StateMachineWatcher>();
    if (watchers.empty()) {
        return;
    }
    Quillon::StateMachineWatcher& watcher = *watchers.front();
    // The two callbacks are bound together, so checking one is enough to keep repeated calls from
    // binding either twice.
    if (!watcher.stateEnter.HasCallback({this, &Self::AnimatorStateEnterHandler})) {
        watcher.stateEnter.Bind({this, &Self::AnimatorStateEnterHandler});
        watcher.destroyed.Bind({this, &Self::AnimatorDestroyedHandler});
    }
    // The event tells only of states entered after binding. The current state is passed on by
    // hand, or a soldier already standing would not get its weapons placed until it next entered
    // that state.
    AnimatorStateEnterHandler(*animator, animator->GetCurrentState(0));
}

void SoldierHDView::AnimatorDestroyedHandler()
{
    BindStates();
}

void SoldierHDView::AnimatorStateEnterHandler(Animator&, const AnimatorStateInfo& stateInfo)
{
    // Other states leave the weapons alone, since their clips place them through the operations
    // below.
    if (stateInfo.fullPathHash != _stateStandHash || !soldierPreview) {
        return;
    }
    // Must come before the test below, which relies on the current weaponId.
    RefreshMainWeaponId(*soldierPreview);
    // An id of 0 means no main weapon: the ability weapons are still hidden, and WeaponAction
    // skips the main one. A weapon with a known root can be placed at once, and any other is
    // requested first.
    if (weaponId == 0 || soldierPreview->weaponIdToWeaponRoots.GetOr(weaponId, nullptr)) {
        SetWeaponActions();
        return;
    }
    Execute(
        RequestWeaponCommand(*soldierPreview, weaponId, {this, [this](UISoldier&, uint32_t) { SetWeaponActions(); }}));
}

void SoldierHDView::SetWeaponActions()
{
    WeaponAction(WeaponVisibility::Hide, WeaponSlot::ACTIVE, "");
    WeaponAction(WeaponVisibility::Hide, WeaponSlot::PASSIVE, "");
    WeaponAction(WeaponVisibility::Hide, WeaponSlot::MAIN, ANCHOR_LEFT_HAND);
    // Last on purpose: both MAIN calls act on the same object, so the final one decides that it is
    // visible and in the right hand.
    WeaponAction(WeaponVisibility::Show, WeaponSlot::MAIN, ANCHOR_RIGHT_HAND);
}

// Ability weapons are objects referenced by this view, while the main weapon is looked up in the
// preview by id and requested if it has no root yet.
void SoldierHDView::WeaponAction(WeaponVisibility action, WeaponSlot weaponSlot, const std::string& anchor)
{
    if (!soldierPreview) {
        LiveLogger::LogError("Trying to trigger weapon action with no current soldier preview.");
        return;
    }
    if (weaponSlot != WeaponSlot::MAIN) {
        const Handle<SceneObject>& weapon =
            weaponSlot == WeaponSlot::ACTIVE ? activeAbilityWeapon : passiveAbilityWeapon;
        SetWeaponParent(weapon.Get(), action, anchor);
        return;
    }
    if (weaponId == 0) {
        return;
    }
    if (const Handle<SceneObject> weapon = soldierPreview->weaponIdToWeaponRoots.GetOr(weaponId, nullptr)) {
        SetWeaponParent(weapon.Get(), action, anchor);
        return;
    }
    // The action and the anchor name are captured by value, so they remain valid if the weapon
    // arrives after this call has returned.
    Execute(RequestWeaponCommand(*soldierPreview, weaponId, {this, [this, action, anchor](UISoldier&, uint32_t loaded) {
                                                                 SetWeaponAfterInstantiate(loaded, action, anchor);
                                                             }}));
}

void SoldierHDView::SetWeaponAfterInstantiate(uint32_t loadedWeaponId, WeaponVisibility action,
                                              const std::string& anchor)
{
    // Looks up the id that was loaded, not weaponId, which may have changed since the request.
    const Handle<SceneObject> weapon = soldierPreview->weaponIdToWeaponRoots.GetOr(loadedWeaponId, nullptr);
    if (!weapon) {
        LiveLogger::LogError(
            fmt::format("Missing weapon id {0} for SoldierHDView {1}", loadedWeaponId, Owner().Name()));
        return;
    }
    SetWeaponParent(weapon.Get(), action, anchor);
}

void SoldierHDView::SetWeaponParent(SceneObject* weaponObject, WeaponVisibility action, const std::string& anchor)
{
    if (!weaponObject) {
        return;
    }
    // Visibility changes even if the anchor is not found; the weapon then stays under its present
    // parent.
    weaponObject->SetActive(action == WeaponVisibility::Show);
    if (SceneObject* hand = FindAnchor(anchor)) {
        weaponObject->SetParent(hand, Keep::LOCAL_PLACE);
        // Clearing position and rotation makes the weapon sit exactly on the anchor, whatever
        // offset it had under its former parent.
        weaponObject->transform.SetLocalPosition(Math::ZERO);
        weaponObject->transform.SetLocalRotation(Math::IDENTITY);
    }
}

// Gives null for a name not in the table. The callers then do nothing and log nothing, so a
// misspelt anchor in a clip shows only as a missing action.
SceneObject* SoldierHDView::FindAnchor(const std::string& anchor) const
{
    const Handle<SceneObject>* found = _anchorNameToAnchor.Find(anchor);
    return found ? found->Get() : nullptr;
}

void SoldierHDView::ActivateAbilityWeaponLeft()
{
    WeaponAction(WeaponVisibility::Show, WeaponSlot::ACTIVE, ANCHOR_LEFT_HAND);
}

void SoldierHDView::ActivateAbilityWeaponRight()
{
    WeaponAction(WeaponVisibility::Show, WeaponSlot::ACTIVE, ANCHOR_RIGHT_HAND);
}

void SoldierHDView::ActivateMainWeaponLeft()
{
    WeaponAction(WeaponVisibility::Show, WeaponSlot::MAIN, ANCHOR_LEFT_HAND);
}

void SoldierHDView::ActivateMainWeaponRight()
{
    WeaponAction(WeaponVisibility::Show, WeaponSlot::MAIN, ANCHOR_RIGHT_HAND);
}

void SoldierHDView::DeactivateActiveWeapon()
{
    WeaponAction(WeaponVisibility::Hide, WeaponSlot::ACTIVE, "");
}

void SoldierHDView::DeactivateMainWeapon()
{
    WeaponAction(WeaponVisibility::Hide, WeaponSlot::MAIN, "");
}

void SoldierHDView::EnableObject(const std::string& anchor)
{
    if (SceneObject* object = FindAnchor(anchor)) {
        object->SetActive(true);
    }
}

void SoldierHDView::DisableObject(const std::string& anchor)
{
    if (SceneObject* object = FindAnchor(anchor)) {
        object->SetActive(false);
    }
}

void SoldierHDView::StartFX(const std::string& anchor)
{
    SceneObject* holder = FindAnchor(anchor);
    // The particle system must sit on the anchor object itself for this lookup; if it has none,
    // the call has no effect.
    if (auto* particles = holder ? holder->GetComponent<ParticleSystem>() : nullptr) {
        particles->Play();
    }
}

void SoldierHDView::StopFX(const std::string& anchor)
{
    SceneObject* holder = FindAnchor(anchor);
    if (auto* particles = holder ? holder->GetComponent<ParticleSystem>() : nullptr) {
        particles->Stop();
    }
}

void SoldierHDView::FadeInPostProcess(const std::string& anchor)
{
    SceneObject* holder = FindAnchor(anchor);
    if (auto* volume = holder ? holder->GetComponent<PostProcessVolumeView>() : nullptr) {
        volume->FadeIn();
    }
}

void SoldierHDView::FadeOutPostProcess(const std::string& anchor)
{
    SceneObject* holder = FindAnchor(anchor);
    if (auto* volume = holder ? holder->GetComponent<PostProcessVolumeView>() : nullptr) {
        volume->FadeOut();
    }
}

void SoldierHDView::EnableWeaponLayer(float duration)
{
    CreateWeaponLayerBlendRoutine(1, duration);
}

void SoldierHDView::DisableWeaponLayer(float duration)
{
    CreateWeaponLayerBlendRoutine(0, duration);
}

void SoldierHDView::CreateWeaponLayerBlendRoutine(float to, float duration)
{
    // Two running blends would both write the layer's weight each frame, so the earlier one is
    // stopped first.
    if (_blendWeaponLayerRoutine) {
        _blendWeaponLayerRoutine->Stop();
    }
    Animator* animator = PreviewAnimator();
    // Starting from the present weight avoids a jump when a blend is interrupted: disabling at 0.4
    // fades from 0.4 to 0. Without an animator the value does not matter, as the routine ends at
    // once.
    const float from = animator ? animator->GetLayerWeight(LAYER_WEAPON_ADDITIVE) : to;
    _blendWeaponLayerRoutine = StartRoutine(BlendWeaponLayerWeight(from, to, duration));
}

Task<> SoldierHDView::BlendWeaponLayerWeight(float from, float to, float duration)
{
    if (!PreviewAnimator()) {
        co_return;
    }
    const float start = Time::Now();
    float progress = 0;
    while (progress <= 1) {
        // The loop ends only after progress has passed 1, and clamping makes that last write
        // exactly the target. Fading 1 to 0 over 0.5 seconds gives 0.5 after 0.25 seconds, and at
        // 0.6 seconds progress is 1.2, clamped to 1, which gives 0. A duration of 0 or less yields
        // 2, so the target is set in the first pass.
        progress = duration > 0 ? (Time::Now() - start) / duration : 2;
        // Fetched again in each pass, because the animator may have gone while the routine waited
        // for the next frame.
        Animator* animator = PreviewAnimator();
        if (!animator) {
            co_return;
        }
        animator->SetLayerWeight(LAYER_WEAPON_ADDITIVE, Math::Lerp(from, to, Math::Clamp01(progress)));
        co_await NextFrame();
    }
}

void SoldierHDView::ResetWeaponLayerWeight()
{
    Animator* animator = PreviewAnimator();
    if (!animator) {
        return;
    }
    if (_blendWeaponLayerRoutine) {
        // Stopped before the weight is set, or the blend would overwrite it on its next frame.
        _blendWeaponLayerRoutine->Stop();
    }
    animator->SetLayerWeight(LAYER_WEAPON_ADDITIVE, 1);
}

void SoldierHDView::UpdateLockedFx(UISoldier& soldier)
{
    if (!soldier.soldierRoot) {
        return;
    }
    const bool preselected = BattleHelper::IsPreselectedSoldier(
        *teamDeploymentModel, *campaignModel, *eventModel, *guildConfigModel, *battleConfigModel, soldier.SoldierId());
    // The materials of a soldier that is not preselected are left as they are.
    if (!preselected) {
        return;
    }
    // Inactive children are included, so parts that are hidden now already have the locked look
    // when they are shown.
    for (Renderer* renderer : soldier.soldierRoot->GetComponentsInChildren<Renderer>(Inactive::INCLUDE)) {
        Material& material = renderer->OwnMaterial();
        material.EnableKeyword(ShaderModel::LOCKED_FX_KEYWORD);
        material.SetColor(ShaderModel::lockedColor, PRESELECTED_COLOR);
        material.SetVector(ShaderModel::lockedGradientThresholds, Vector4{0, 0, 0, 0});
        material.SetFloat(ShaderModel::lockedGradientIntensity, PRESELECTED_GRADIENT_INTENSITY);
        material.SetFloat(ShaderModel::lockedSpeed1, 1);
        material.SetFloat(ShaderModel::lockedSpeed2, 1);
    }
}

} // namespace Halberd
