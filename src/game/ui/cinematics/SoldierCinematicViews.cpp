/*
 * Plays two full-screen soldier cinematics on a preview of the soldier: one for an ability and one
 * for a boss's entry. Both build on a shared base: an event starts them, OnSoldierPreviewReady
 * poses and triggers the preview once it exists, SetCanvasInfo fills the texts and icons from the
 * soldier's first ability, and StopCinematic tells the service that it is over and hides the root.
 * The boss's entry has a step before that, in which the battle camera moves to the boss while a
 * timer runs, and the preview is launched when the timer stops. It borrows the preview camera, so
 * it saves the camera's pose at launch and puts it back at the end.
 */
#include "game/ui/cinematics/SoldierCinematicViews.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/device/Preferences.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/battle/assembly/TeamLookComponent.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/cinematics/CinematicClipLibraries.h"
#include "game/data/localization/Localization.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/rendering/RenderConfig.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/helpers/animation/MorphologyHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"

namespace Halberd {

namespace {

constexpr char CONFIGS_FOLDER[] = "Configs/";
// The names of the clips that the override controllers replace with a soldier's own; they have to
// match the clips in those controllers.
constexpr char CHARACTER_CLIP[] = "Character_Cinematic";
constexpr char CAMERA_CLIP[] = "Camera_Cinematic";
constexpr char TRIGGER_CINEMATIC_ANIM[] = "CinematicAnim";
constexpr char TRIGGER_VICTORY_ANIM[] = "VictoryAnim";
constexpr char COMMON_UI_BUNDLE_FALLBACK[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";
// Euler angles in degrees: half a turn about the vertical axis, given to the camera's root during
// a boss's entry.
constexpr Vector3 CAMERA_ROOT_ROTATION{0, 180, 0};

Ref<Sprite> LoadAbilityIcon(const AbilityConfig& ability, std::string_view fallback)
{
    // With no path of its own the ability gets the fallback as its icon; otherwise the fallback is
    // passed along with the path for the load to use.
    if (ability.spritePath.empty()) {
        return GameAccessor::Assets().Load<Sprite>(fallback);
    }
    return GameAccessor::Assets().Load<Sprite>(ability.spritePath, fallback);
}

} // namespace

// The ability's cinematic

void SoldierAbilityCinematicView::Describe(TypeBuilder<SoldierAbilityCinematicView>& type)
{
    type.Field("_abilityTypeText", &Self::_abilityTypeText);
    type.Field("_abilityNameText", &Self::_abilityNameText);
    type.Field("_abilityBorderImage", &Self::_abilityBorderImage);
    type.Field("_motionWaveImage", &Self::_motionWaveImage);
    type.Field("_abilityIconImage", &Self::_abilityIconImage);
}

void SoldierAbilityCinematicView::OnCustomTesselReady()
{
    AbstractSoldierCinematicView::OnCustomTesselReady();
    _tutorialModel = GetModel<TutorialModel>();
    // Hidden until a cinematic is triggered, whatever state the scene was saved in.
    if (_root) {
        _root->SetActive(false);
    }
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    if (_battleCinematicModel) {
        _battleCinematicModel->soldierAbilityCinematicTriggered.SetBound({this, &Self::SoldierAbilityCinematicHandler},
                                                                         true);
    }
}

void SoldierAbilityCinematicView::OnCustomDestroy()
{
    AbstractSoldierCinematicView::OnCustomDestroy();
    if (_battleCinematicModel) {
        _battleCinematicModel->soldierAbilityCinematicTriggered.Unbind({this, &Self::SoldierAbilityCinematicHandler});
    }
    // Bound only once a preview is ready and normally unbound by StopCinematic; this covers a view
    // destroyed while its cinematic is still running.
    if (_tutorialModel) {
        _tutorialModel->tutorialChainCompleted.Unbind({this, &Self::TutorialEndedHandler});
    }
}

void SoldierAbilityCinematicView::OnSoldierPreviewReady(UISoldier& soldier)
{
    AbstractSoldierCinematicView::OnSoldierPreviewReady(soldier);
    if (_soldierConfig) {
        // The library is found by the soldier's editor name under the configs folder: a soldier
        // named "Abc" would use "Configs/Abc". If there is none, the triggers below are still set
        // and the controllers keep the clips they have.
        const std::string path = CONFIGS_FOLDER + _soldierConfig->EditorName();
        if (const Ref<AbilityCinematicAnimationClipLibrary> library =
                Assets().Load<AbilityCinematicAnimationClipLibrary>(path)) {
            // Both clips are swapped in before the triggers are set, so that the animation does
            // not start on the clips being replaced.
            SetUpOverrideController(CHARACTER_CLIP, library->soldierAnimation,
                                    soldier.characterOverrideAnimatorController.Get());
            SetUpOverrideController(CAMERA_CLIP, library->cameraAnimation,
                                    soldier.cameraOverrideAnimatorController.Get());
        }
    }
    if (_cameraAnimator) {
        // Camera and soldier get the same trigger in the same call, which keeps the two animations
        // in step.
        _cameraAnimator->SetTrigger(TRIGGER_CINEMATIC_ANIM);
    }
    if (soldier.soldierAnimator) {
        soldier.soldierAnimator->SetTrigger(TRIGGER_CINEMATIC_ANIM);
    }
    if (_tutorialModel) {
        // Bound only now, so a tutorial chain that completes before the preview is ready does not
        // reach this view.
        _tutorialModel->tutorialChainCompleted.SetBound({this, &Self::TutorialEndedHandler}, true);
    }
    _battleCinematicService->cinematicPlayed.Execute(true);
}

void SoldierAbilityCinematicView::SetCanvasInfo()
{
    // Without a soldier or an ability the canvas keeps its earlier contents. The check also guards
    // the front() below, which needs a list that is not empty.
    if (!_soldierConfig || _soldierConfig->abilityConfigs.empty()) {
        return;
    }
    const AbilityConfig& ability = *_soldierConfig->abilityConfigs.front();
    if (_abilityNameText) {
        _abilityNameText->SetText(Localization::GetReadable(ability.loc_name, true));
    }
    // An ability without a type name leaves both the text and its colour as they were.
    if (_abilityTypeText && !ability.typeName.empty()) {
        _abilityTypeText->SetText(Localization::GetReadable(ability.typeName, true));
        _abilityTypeText->SetColor(ability.GetColor());
    }
    // The border and the wave take the ability's colour, the same one as the type text, so the
    // panel stays in one tint.
    for (const Handle<Engine::Image>& tinted : {_abilityBorderImage, _motionWaveImage}) {
        if (tinted) {
            tinted->SetColor(ability.GetColor());
        }
    }
    if (_abilityIconImage) {
        _abilityIconImage->SetSprite(LoadAbilityIcon(ability, ABILITY_FALLBACK_ICON));
    }
}

void SoldierAbilityCinematicView::StopCinematic()
{
    AbstractSoldierCinematicView::StopCinematic();
    if (_cameraAnimator) {
        // The same trigger as at the start is set again at the end, on the camera here and on the
        // soldier below.
        _cameraAnimator->SetTrigger(TRIGGER_CINEMATIC_ANIM);
    }
    // The preview may not have arrived yet. With one, the soldier id comes from the preview;
    // without one, it comes from the config, so the service is told in both cases.
    if (soldierUIData) {
        if (soldierUIData->soldierAnimator) {
            soldierUIData->soldierAnimator->SetTrigger(TRIGGER_CINEMATIC_ANIM);
        }
        _battleCinematicService->StopSoldierAbilityCinematic(soldierUIData->SoldierId());
    } else if (_soldierConfig && _battleCinematicService) {
        // Ended before its preview came: the service still ends it, so that the next one may play.
        _battleCinematicService->StopSoldierAbilityCinematic(_soldierConfig->id);
    }
    if (_tutorialModel) {
        _tutorialModel->tutorialChainCompleted.Unbind({this, &Self::TutorialEndedHandler});
    }
    DeactivateRoot();
}

// The boss's entry

void SoldierBossEntryCinematicView::Describe(TypeBuilder<SoldierBossEntryCinematicView>& type)
{
    type.Field("_soldierSheetWidget", &Self::_soldierSheetWidget);
    type.Field("_soldierAbilityWidget", &Self::_soldierAbilityWidget);
    type.Field("_lerpInCurve", &Self::_lerpInCurve);
    type.Field("_offsetPosition", &Self::_offsetPosition);
    type.Field("_offsetLookAt", &Self::_offsetLookAt);
    type.Field("_stayDuration", &Self::_stayDuration);
    type.Field("_lerpInDuration", &Self::_lerpInDuration);
    type.Field("_lerpOutDuration", &Self::_lerpOutDuration);
    type.Field("_lerpOutCurve", &Self::_lerpOutCurve);
    type.Field("_flashStayDuration", &Self::_flashStayDuration);
    type.Field("_flashOutDuration", &Self::_flashOutDuration);
    type.Field("_flashOutCurve", &Self::_flashOutCurve);
    type.Field("_cameraRotation", &Self::_cameraRotation);
    type.Field("_manStdTransform", &Self::_manStdTransform);
    type.Field("_femStdTransform", &Self::_femStdTransform);
    type.Field("_manHvyTransform", &Self::_manHvyTransform);
    type.Field("_rootLights", &Self::_rootLights);
    type.Field("_bossCinematicRenderConfig", &Self::_bossCinematicRenderConfig);
}

SoldierBossEntryCinematicView::SoldierBossEntryCinematicView() = default;

SoldierBossEntryCinematicView::~SoldierBossEntryCinematicView() = default;

void SoldierBossEntryCinematicView::OnCustomTesselReady()
{
    AbstractSoldierCinematicView::OnCustomTesselReady();
    // The camera model is used for the move in the battle, while _camera and _cameraAnimator
    // belong to the preview.
    cameraModel = GetModel<CameraModel>();
    if (_battleCinematicService) {
        _battleCinematicService->soldierBossEntryCinematicTriggered.SetBound({this, &Self::BossEntryCinematicTriggered},
                                                                             true);
    }
    if (_rootLights) {
        _rootLights->SetActive(false);
    }
}

void SoldierBossEntryCinematicView::OnCustomDestroy()
{
    AbstractSoldierCinematicView::OnCustomDestroy();
    if (_battleCinematicService) {
        _battleCinematicService->soldierBossEntryCinematicTriggered.Unbind({this, &Self::BossEntryCinematicTriggered});
    }
    // The timer may still be running when the view goes, and its stopped event would then call
    // into a destroyed object.
    DisposeTimer();
}

void SoldierBossEntryCinematicView::DisposeTimer()
{
    if (_timer) {
        // Unbound before Dispose, so that nothing Dispose raises can launch the cinematic.
        // Clearing the pointer lets this method be called again with no effect.
        _timer->stopped.Unbind({this, &Self::LaunchCinematicAfterSeconds});
        _timer->Dispose();
        _timer = nullptr;
    }
}

// First half of the boss's entry: sends the battle camera towards the boss and starts a timer as
// long as the camera's way in. The preview takes over when that time is up, so changing
// _lerpInDuration moves both together.
void SoldierBossEntryCinematicView::BossEntryCinematicTriggered(uint32_t agentId, uint32_t soldierId)
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    // Without a world or an agent of that id, the move config goes out with a null target and a
    // zero position.
    const Ref<Quillon::Agent> boss = world ? world->GetAgentById(agentId) : nullptr;
    if (cameraModel) {
        cameraModel->AddCameraMoveConfig({
            .targetAgent = boss,
            .targetPosition = Math::ZERO,
            .offsetPosition = _offsetPosition,
            .offsetLookAt = _offsetLookAt,
            .lerpInDuration = _lerpInDuration,
            .lerpInCurve = _lerpInCurve,
            .stayDuration = _stayDuration,
            .lerpOutDuration = _lerpOutDuration,
            .lerpOutCurve = _lerpOutCurve,
        });
    }
    // A second trigger replaces a timer that is still running, so only the latest boss is
    // launched.
    DisposeTimer();
    _timer = New<Quillon::Timer>(TIMER_NAME, _lerpInDuration, false, world);
    _timer->stopped.SetBound({this, &Self::LaunchCinematicAfterSeconds}, true);
    _timer->Start();
    // Kept in a field because the timer's event does not carry the soldier;
    // LaunchCinematicAfterSeconds reads it back.
    _soldierId = soldierId;
}

// Second half of the boss's entry: switches the rendering, flashes, launches the preview and turns
// its camera to a fixed view. The timer has done its work and is disposed of first, even when the
// launch is then called off.
void SoldierBossEntryCinematicView::LaunchCinematicAfterSeconds(Quillon::Timer&)
{
    DisposeTimer();
    // A player who gave up during the camera's way in gets no cinematic. The return comes before
    // the events and the service call, so no one is told of a start.
    if (_battleModel && _battleModel->giveUp) {
        return;
    }
    Dispatch(New<RenderSettingsEvent>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS, _bossCinematicRenderConfig));
    // With a delay of zero, the flash is asked for before the preview is launched, so it can cover
    // the cut from the battle to the stage.
    Dispatch(New<CinematicFlashEvent>(CinematicFlashEvent::ADD_CINEMATIC_FLASH,
                                      CinematicFlashConfig{.flashDelayDuration = 0,
                                                           .flashStayDuration = _flashStayDuration,
                                                           .flashOutDuration = _flashOutDuration,
                                                           .flashOutCurve = _flashOutCurve}));
    _battleCinematicService->BossEntryCinematicStarted();
    LaunchCinematic(_soldierId);
    // Local poses are saved before the lines below overwrite them. StopCinematic writes these
    // values back, so a new change to the camera or its root belongs after this step.
    if (_camera) {
        _saveCameraPosition = _camera->Owner().transform.LocalPosition();
        _saveCameraRotation = _camera->Owner().transform.LocalEulerAngles();
    }
    if (_cameraAnimator) {
        _savedCameraRootPosition = _cameraAnimator->Owner().transform.LocalPosition();
        _savedCameraRootRotation = _cameraAnimator->Owner().transform.LocalEulerAngles();
    }
    if (_rootLights) {
        _rootLights->SetActive(true);
    }
    if (_cameraAnimator) {
        // The animator is switched off because it would otherwise go on driving the transform that
        // is set by hand here. The ability's cinematic, in contrast, lets it move the camera.
        _cameraAnimator->SetEnabled(false);
        _cameraAnimator->Owner().transform.SetLocalPosition(Math::ZERO);
        _cameraAnimator->Owner().transform.SetLocalEulerAngles(CAMERA_ROOT_ROTATION);
    }
    if (_camera) {
        // Only the rotation is set here; the position depends on the soldier's build and is set in
        // OnSoldierPreviewReady.
        _camera->Owner().transform.SetLocalEulerAngles(_cameraRotation);
    }
}

void SoldierBossEntryCinematicView::OnSoldierPreviewReady(UISoldier& soldier)
{
    AbstractSoldierCinematicView::OnSoldierPreviewReady(soldier);
    const std::string morphology = soldier.soldierConfig ? soldier.soldierConfig->morphology : std::string();
    // The heavy man's place is the default, so it also serves a soldier without a config and a
    // morphology that neither test below knows.
    Handle<SceneObject> placement = _manHvyTransform;
    if (morphology == MorphologyHelper::MAN_STD) {
        placement = _manStdTransform;
    } else if (morphology == MorphologyHelper::FEM_STD) {
        placement = _femStdTransform;
    }
    if (_camera && placement) {
        // Only the position of the placement object is used, since the rotation comes from
        // _cameraRotation. If the placement is not set, the camera stays where it is.
        _camera->Owner().transform.SetLocalPosition(placement->transform.LocalPosition());
    }
    // A preview wears the player's colours unless told otherwise, and a boss is always the enemy's.
    if (TeamLookComponent* look =
            soldier.soldierRoot ? soldier.soldierRoot->GetComponent<TeamLookComponent>() : nullptr) {
        look->Dress(TeamHelper::RED);
    }
    if (soldier.soldierAnimator) {
        soldier.soldierAnimator->SetTrigger(TRIGGER_VICTORY_ANIM);
    }
}

void SoldierBossEntryCinematicView::SetCanvasInfo()
{
    // One missing piece leaves the whole canvas as it was: a soldier without abilities gets no
    // header either, although the header shows none of the ability's data.
    if (!_soldierConfig || _soldierConfig->abilityConfigs.empty() || !soldiersConfigModel) {
        return;
    }
    const SoldierConfig& soldier = *_soldierConfig;
    if (_soldierSheetWidget) {
        const SoldierLayerConfig& subRole = soldiersConfigModel->GetSoldierSubRole(soldier.id);
        const SoldierLayerConfig& expertise = soldiersConfigModel->GetSoldierExpertise(soldier.id);
        const SoldierLayerConfig& faction = soldiersConfigModel->GetSoldierFaction(soldier.id);
        _soldierSheetWidget->SetHeader(Unicode::ToUpper(soldier.FullName()),
                                       Localization::GetReadable(subRole.name, true),
                                       Localization::GetReadable(expertise.name, true),
                                       Assets().Load<Sprite>(faction.icon, COMMON_UI_BUNDLE_FALLBACK),
                                       Assets().Load<Sprite>(subRole.icon, COMMON_UI_BUNDLE_FALLBACK));
    }
    if (_soldierAbilityWidget) {
        const AbilityConfig& ability = *soldier.abilityConfigs.front();
        // Init runs before SetAbilityData, so that the data is what the widget shows in the end.
        _soldierAbilityWidget->Init("");
        const std::string description =
            soldiersConfigModel->GetAbilityBalancingDescription(soldier.id, Localization::Get(ability.loc_description));
        _soldierAbilityWidget->SetAbilityData(
            false, Localization::Get(ability.loc_name), true, LoadAbilityIcon(ability, ABILITY_FALLBACK_ICON),
            description, ability.GetColor(), SoldierInfoSheetAbilityWidget::AbilityType::ACTIVE_ABILITY);
    }
}

void SoldierBossEntryCinematicView::StopCinematic()
{
    AbstractSoldierCinematicView::StopCinematic();
    if (_soldierConfig) {
        // Marked by soldier id when the cinematic ends and not when it is triggered, so an entry
        // called off because the player gave up is not marked on that path.
        Global<Preferences>().SetInt(PrefHelper::FormatBossCinematic(_soldierConfig->id), 1);
    }
    _battleCinematicService->StopBossEntryCinematic();
    // Undoes the changes made at launch from the poses saved there, which makes the launch a
    // precondition for these values to mean anything.
    if (_camera) {
        _camera->Owner().transform.SetLocalEulerAngles(_saveCameraRotation);
        _camera->Owner().transform.SetLocalPosition(_saveCameraPosition);
    }
    if (_cameraAnimator) {
        _cameraAnimator->Owner().transform.SetLocalPosition(_savedCameraRootPosition);
        _cameraAnimator->Owner().transform.SetLocalEulerAngles(_savedCameraRootRotation);
        // Switched on again only after the root is back in its saved pose, so that the animator
        // takes over from there.
        _cameraAnimator->SetEnabled(true);
    }
    if (_rootLights) {
        _rootLights->SetActive(false);
    }
    DeactivateRoot();
}

} // namespace Halberd
