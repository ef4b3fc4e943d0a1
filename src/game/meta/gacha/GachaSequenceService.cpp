/*
 * Plays the opening of a gacha crate, from loading its assets to announcing the result.
 * LaunchSequence builds the scene, after which the animations drive the service: their events
 * reach OnAnimationEventTriggered, which moves the state through ChangeState. At UNLOCKING the
 * service waits for a tap, or goes on by itself when there is no lock, and LockHit and Decrypt
 * then lead to OPENING. OPENED runs ShowResult, which fires sequenceFinished. SkipSequence cuts
 * this short through the shared _skip flag, and CleanSequence destroys the scene and resets the
 * state for the next launch.
 */
#include "game/meta/gacha/GachaSequenceService.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "base/text/Numbers.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/data/animation/AnimationEventModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/helpers/ids/GachaHelper.h"
#include "game/meta/gacha/GachaComponents.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/registries/CameraCommands.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace GachaHelper;

// These are compared with an animation event's string parameter character for character, so the
// spelling here, "Gatcha" included, must stay the same as in the events sent.
constexpr char EVENT_IMPACT[] = "Event_GatchaImpact";
constexpr char EVENT_TOUCHDOWN[] = "Event_GatchaTouchdown";
constexpr char EVENT_UNLOCKING[] = "Event_GatchaUnlocking";
constexpr char EVENT_OPENING_GLOW[] = "Event_GatchaOpeningGlow";
constexpr char EVENT_OPENED[] = "Event_GatchaOpened";
constexpr char EVENT_ZOOM_IN[] = "Event_GatchaZoomIN";
constexpr char EVENT_ZOOM_OUT[] = "Event_GatchaZoomOUT";

constexpr char MASK_COLOR[] = "_MaskColor";
constexpr char TINT_COLOR[] = "_TintColor";

// Text that cannot be read as a colour gives white.
Color ParseColor(const std::string& html)
{
    return Color::FromHtml(html).value_or(Color::WHITE);
}

/// The object's animator, which every template of the sequence has at its root.
Handle<Animator> AnimatorOf(SceneObject& object)
{
    return object.GetComponent<Animator>();
}

// Does nothing without an animator, so SkipSequence and CleanSequence can run when the scene was
// built only in part or not at all.
void SetBool(const Handle<Animator>& animator, const char* parameter, bool value)
{
    if (animator) {
        animator->SetBool(parameter, value);
    }
}

void SetTrigger(const Handle<Animator>& animator, const char* parameter)
{
    if (animator) {
        animator->SetTrigger(parameter);
    }
}

// Emptying the handle makes a second call harmless and lets the next sequence start from nothing.
void DestroyIfBuilt(Handle<SceneObject>& object)
{
    if (object) {
        object->Destroy();
    }
    object = nullptr;
}

} // namespace

Task<> GachaSequenceService::LaunchSequence()
{
    if (_storeModel->gachaSequence == 0) {
        // No purchase in memory, as after a restart: the device has kept it.
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS));
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_GACHA_SEQUENCE));
    }
    // Decrypt counts up from this value and ShowResult reads the skip flag, so both have to be
    // reset before the new sequence runs.
    _currentUnlockCount = 0;
    _skip = false;

    if (_firstSequence) {
        co_await WaitSeconds(START_SEQUENCE_DELAY);
    } else {
        co_await NextFrame();
    }
    // Builds the cameras, which is why the camera command comes after it. If the build fails,
    // sequenceFinished has already fired when this returns, and the lines below still run.
    LoadDynamicAssets();
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::GACHA});
    _firstSequence = false;
}

void GachaSequenceService::SkipSequence()
{
    // Set before the event goes out: ShowResult reads the flag to leave out its delay and to
    // report the skip through sequenceFinished.
    _skip = true;
    // Either routine may be waiting at this point. Left running, they would go on hitting the lock
    // or move the state to OPENING after the skip.
    StopRoutine(_coDecrypt);
    StopRoutine(_coLockHit);
    SetBool(_gachaAnimator, PARAMETER_B_GACHA_SKIP, true);
    if (_fxAnimator) {
        // Drops a lock trigger that Decrypt may have set just before, so that the lock effect does
        // not play after the skip.
        _fxAnimator->ResetTrigger(PARAMETER_T_GACHA_LOCK);
    }
    SetBool(_camerasAnimator, PARAMETER_B_GACHA_OPENNING, true);
    SetBool(_fxAnimator, PARAMETER_B_GACHA_GLOW, true);
    // Carries the same name that OnAnimationEventTriggered answers with OPENED, the state that
    // leads to ShowResult.
    Dispatch(SendSingleEventCommand{.eventName = EVENT_OPENED, .isDelayed = false});
}

// Brings the service back to its starting state and removes the scene. The glow, impact and lock
// effects have no handles of their own, as they are children of _fxBase.
void GachaSequenceService::CleanSequence()
{
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    // Assigned directly, so gachaStateChanged does not fire. Without the reset, a new sequence
    // would begin in the last state of the old one, and ChangeState ignores a change to the state
    // it is already in.
    _state = GachaState::FALLING;
    SetBool(_groundAnimator, PARAMETER_B_GACHA_IMPACT, false);
    SetBool(_camerasAnimator, PARAMETER_B_GACHA_TOUCHDOWN, false);
    SetBool(_camerasAnimator, PARAMETER_B_GACHA_OPENNING, false);
    DestroyIfBuilt(_cameras);
    DestroyIfBuilt(_crate);
    DestroyIfBuilt(_fxBase);
    DestroyIfBuilt(_ground);
    _gachaAnimator = _camerasAnimator = _fxAnimator = _groundAnimator = nullptr;
}

void GachaSequenceService::Start()
{
    VantorComplientService::Start();
    _lootTableModel = GetModel<LootTablesConfigModel>();
}

void GachaSequenceService::Destroy()
{
    // The model is empty if Tessel never became ready, and then nothing was bound.
    if (_animationEventModel) {
        _animationEventModel->animationEventTriggered.Unbind({this, &GachaSequenceService::OnAnimationEventTriggered});
    }
    VantorComplientService::Destroy();
}

void GachaSequenceService::OnCustomTesselReady()
{
    _storeModel = GetTesselModel<StoreModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _animationEventModel = GetTesselModel<AnimationEventModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    _state = GachaState::FALLING;
    _currentUnlockCount = 0;
    // Bound last, once the models and the starting state that the handler works with are in place.
    _animationEventModel->animationEventTriggered.Bind({this, &GachaSequenceService::OnAnimationEventTriggered});
}

void GachaSequenceService::Update()
{
    // Only while a tap is awaited.
    if (_state != GachaState::UNLOCKING || _tutorialModel->IsTutorialRunning() ||
        !Global<Input>().WasReleased(MouseButton::LEFT)) {
        return;
    }
    // Leaving the frame update at once lets a single tap through. The state stays UNLOCKING until
    // the lock is open, so a further tap would otherwise start another LockHit beside the first.
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    inputPressed.Execute();
    _coLockHit = RunRoutine(LockHit());
}

void GachaSequenceService::LoadDynamicAssets()
{
    const uint32_t sequenceId = _storeModel->gachaSequence;
    const GachaSequenceConfig* config = _lootTableModel->gachaSequencesById.Find(sequenceId);
    // An unknown sequence is logged but does not stop the launch: ResolveAssetPaths accepts the
    // null config and gives the default for every asset.
    if (!config) {
        LiveLogger::LogError(
            fmt::format("Can't find current gacha sequence into gacha sequence config ({0})", sequenceId));
    }
    const AssetPaths paths = ResolveAssetPaths(config);

    // The tier comes out of the same lookup as the asset paths, hence as text. "3" means three
    // hits before the crate opens; text that is not a number means no lock, and the crate opens
    // without a tap.
    if (const std::optional<int> unlockCount = Numbers::TryParse<int>(paths.tier)) {
        _unlockCount = *unlockCount;
    } else {
        LiveLogger::LogWarning(fmt::format("[GACHA SEQUENCE] : the tier {0} is not a number: no lock", paths.tier));
        _unlockCount = 0;
    }

    if (!BuildScene(paths)) {
        // Without its scene the sequence can send no animation event: it ends here, as if skipped.
        sequenceFinished.Execute(true);
    }
}

// Besides paths, this resolves two colours and the tier, which are stored in the same table. With
// a null config each of the twelve lookups logs its own error.
GachaSequenceService::AssetPaths GachaSequenceService::ResolveAssetPaths(const GachaSequenceConfig* config) const
{
    AssetPaths paths;
    paths.glowEffect = ResolveAssetPath(config, GLOW_EFFECT, DEFAULT_GLOW_FX);
    paths.impactEffect = ResolveAssetPath(config, IMPACT_EFFECT, DEFAULT_IMPACT_FX);
    paths.unlockEffect = ResolveAssetPath(config, UNLOCK_EFFECT, DEFAULT_UNLOCK_FX);
    paths.camera = ResolveAssetPath(config, CAMERA, DEFAULT_CAMERA);
    paths.ground = ResolveAssetPath(config, GROUND, DEFAULT_GROUND);
    paths.dropAnimation = ResolveAssetPath(config, DROP_ANIM, DEFAULT_DROP_ANIM);
    paths.glowColor = ResolveAssetPath(config, GLOW_COLOR, DEFAULT_GLOW_COLOR);
    paths.material = ResolveAssetPath(config, MATERIAL, DEFAULT_MATERIAL);
    paths.materialColor = ResolveAssetPath(config, MATERIAL_COLOR, DEFAULT_MATERIAL_COLOR);
    paths.crate = ResolveAssetPath(config, CRATE, DEFAULT_CRATE);
    paths.logo = ResolveAssetPath(config, LOGO, DEFAULT_LOGO);
    paths.tier = ResolveAssetPath(config, TIER, DEFAULT_UNLOCK_COUNT);
    return paths;
}

// Goes in two steps, from the type to an asset id and from that id to a path. The fallback is
// returned when there is no config, when the sequence lacks the type, or when the id is 0, unknown
// or leads to an empty path. A type mapped to id 0 thus gets the default without a path lookup.
std::string GachaSequenceService::ResolveAssetPath(const GachaSequenceConfig* config, uint32_t typeId,
                                                   std::string_view fallback) const
{
    if (!config) {
        LiveLogger::LogError(
            fmt::format("Cannot find asset path for type id {0} on a null gacha sequence config.", typeId));
        return std::string(fallback);
    }
    const uint32_t* assetId = config->typeIdToAssetId.Find(typeId);
    if (!assetId) {
        LiveLogger::LogWarning(fmt::format("[GACHA SEQUENCE - {0}] : USING DEFAULT ASSET :{1} (Sequence doesn't have "
                                           "asset type {2})",
                                           config->referenceId, fallback, typeId));
        return std::string(fallback);
    }
    const std::string* path = *assetId != 0 ? _lootTableModel->gachaAssetPathById.Find(*assetId) : nullptr;
    if (!path || path->empty()) {
        LiveLogger::LogWarning(fmt::format("[GACHA SEQUENCE] : USING DEFAULT ASSET :{0} (Asset is missing or path "
                                           "isn't configured, asset id : {1})",
                                           fallback, *assetId));
        return std::string(fallback);
    }
    return *path;
}

// Returns false as soon as a template cannot be loaded; a missing animator controller, glow
// component or material is only logged. What was built before a failure stays in the member
// handles, where CleanSequence finds it.
bool GachaSequenceService::BuildScene(const AssetPaths& paths)
{
    IAssets& assets = Assets();
    const auto load = [&](const std::string& path, std::string_view error) -> Ref<Template> {
        Ref<Template> loaded = assets.Load<Template>(path);
        if (!loaded) {
            // The message arrives as a parameter, so fmt cannot check it at compile time and needs
            // fmt::runtime. Each message must hold exactly one placeholder, for the path.
            LiveLogger::LogError(fmt::format(fmt::runtime(error), path));
        }
        return loaded;
    };
    const auto setController = [&](const Handle<Animator>& animator, const std::string& path, std::string_view error) {
        const Ref<AnimatorController> controller = assets.Load<AnimatorController>(path);
        if (!controller) {
            LiveLogger::LogError(fmt::format(fmt::runtime(error), path));
        } else if (animator) {
            animator->SetController(controller);
        }
    };

    const Ref<Template> cameras =
        load(CAMERA_BASE_TEMPLATE, "Null returned for the camera base asset {0} in common gacha asset bundle.");
    if (!cameras) {
        return false;
    }
    _cameras = &Instantiate(*cameras, _root.Get());
    _camerasAnimator = AnimatorOf(*_cameras);
    setController(_camerasAnimator, paths.camera,
                  "Null returned for the camera override asset {0} in common gacha asset bundle.");

    const Ref<Template> ground =
        load(paths.ground, "Null returned for the ground asset {0} in common gacha asset bundle.");
    if (!ground) {
        return false;
    }
    _ground = &Instantiate(*ground, _root.Get());
    _groundAnimator = AnimatorOf(*_ground);

    const Ref<Template> crate =
        load(paths.crate, "Null returned for the crate asset {0} in common gacha asset bundle.");
    if (!crate) {
        return false;
    }
    _crate = &Instantiate(*crate, _root.Get());
    _gachaAnimator = AnimatorOf(*_crate);
    setController(_gachaAnimator, paths.dropAnimation,
                  "Null returned for the drop anim asset {0} in common gacha asset bundle.");

    const Ref<Template> fxBase =
        load(FX_BASE_TEMPLATE, "Null returned for the FX base asset {0} in common gacha asset bundle.");
    if (!fxBase) {
        return false;
    }
    _fxBase = &Instantiate(*fxBase, _root.Get());
    _fxAnimator = AnimatorOf(*_fxBase);

    const Ref<Template> glow =
        load(paths.glowEffect, "Null returned for the Glow FX asset {0} in common gacha asset bundle.");
    if (!glow) {
        return false;
    }
    SceneObject& glowInstance = Instantiate(*glow, _fxBase.Get());
    glowInstance.SetName("FX_Gatcha_Glow");
    // Parsed once for both uses, the glow particles here and the crate's glow renderer in
    // DressCrate, so that the two have the same tint.
    const std::optional<Color> glowColor = Color::FromHtml(paths.glowColor);
    if (const GachaGlow* gachaGlow = glowInstance.GetComponent<GachaGlow>()) {
        for (const Handle<ParticleSystem>& particles : gachaGlow->particleSystems) {
            if (particles) {
                particles->startColor = glowColor.value_or(Color::WHITE);
            }
        }
    } else {
        LiveLogger::LogError("No gacha glow in glow fx instance");
    }

    const Ref<Template> impact =
        load(paths.impactEffect, "Null returned for the Impact FX asset {0} in common gacha asset bundle.");
    if (!impact) {
        return false;
    }
    Instantiate(*impact, _fxBase.Get()).SetName("FX_Gatcha_Impact");

    const Ref<Template> unlock =
        load(paths.unlockEffect, "Null returned for the Unlock FX asset {0} in common gacha asset bundle.");
    if (!unlock) {
        return false;
    }
    Instantiate(*unlock, _fxBase.Get()).SetName("FX_Gatcha_Lock");
    if (_fxAnimator) {
        // Comes after the three effects have been added and named, so that the animator binds to
        // the complete hierarchy and not to the bare base.
        _fxAnimator->Rebind();
    }

    DressCrate(paths, glowColor.value_or(Color::WHITE));
    return true;
}

// Applies the materials and colours to the crate already built. A failure here is logged and
// leaves that part as the template has it, without ending the sequence.
void GachaSequenceService::DressCrate(const AssetPaths& paths, Color glowColor)
{
    IAssets& assets = Assets();
    const Ref<Material> body = assets.Load<Material>(paths.material);
    if (body) {
        // The colour is set on the loaded material itself, which the body renderers then share, so
        // one call colours them all.
        body->SetColor(MASK_COLOR, ParseColor(paths.materialColor));
    } else {
        LiveLogger::LogError(
            fmt::format("Null returned for the main material asset {0} in common gacha asset bundle.", paths.material));
    }

    const GachaBox* box = _crate->GetComponent<GachaBox>();
    if (!box) {
        LiveLogger::LogError("No gacha box in gacha instance");
        return;
    }
    for (const Handle<Renderer>& renderer : box->renderersBox) {
        if (renderer && body) {
            renderer->sharedMaterial = body;
        }
    }
    const Ref<Material> logo = assets.Load<Material>(paths.logo);
    if (!logo) {
        LiveLogger::LogError(
            fmt::format("Null returned for the logo material asset {0} in common gacha asset bundle.", paths.logo));
    } else if (box->rendererLogo) {
        box->rendererLogo->sharedMaterial = logo;
    }
    if (box->rendererGlow) {
        // The tint goes on the renderer's own material, so other users of the same material keep
        // their colour.
        box->rendererGlow->OwnMaterial().SetColor(TINT_COLOR, glowColor);
    }
}

// Enters a state, does its work and then tells the listeners, along with the number of hits the
// lock needs. A repeated event for the current state is dropped, so OPENED arriving twice in a row
// starts ShowResult once. The order of the states is not checked; it comes from the animation
// events.
void GachaSequenceService::ChangeState(GachaState newState)
{
    if (newState == _state) {
        return;
    }
    _state = newState;
    switch (newState) {
    case GachaState::IMPACT:
        SetBool(_groundAnimator, PARAMETER_B_GACHA_IMPACT, true);
        SetBool(_fxAnimator, PARAMETER_B_GACHA_IMPACT, true);
        break;
    case GachaState::GROUNDED:
        updateMode = Tessel::ServiceUpdateMode::MONITORING;
        break;
    case GachaState::UNLOCKING:
        if (_unlockCount > 0) {
            // The tap is awaited in the frame update.
            updateMode = Tessel::ServiceUpdateMode::FRAME_UPDATE;
        } else {
            // Without a lock there is no tap to wait for, so the step that a tap would start is
            // run directly.
            _coLockHit = RunRoutine(LockHit());
        }
        break;
    case GachaState::OPENING:
        SetBool(_gachaAnimator, PARAMETER_B_GACHA_UNLOCKED, true);
        break;
    case GachaState::OPENING_GLOW:
        updateMode = Tessel::ServiceUpdateMode::MONITORING;
        SetBool(_fxAnimator, PARAMETER_B_GACHA_GLOW, true);
        break;
    case GachaState::OPENED:
        // The handle is not kept, so SkipSequence does not stop this routine, which is the one
        // that announces the end.
        RunRoutine(ShowResult());
        break;
    case GachaState::FALLING:
        break;
    }
    gachaStateChanged.Execute(_state, _unlockCount);
}

// Turns event names into state changes. The two zoom events only move the cameras and leave the
// state alone, and names not listed here are ignored.
void GachaSequenceService::OnAnimationEventTriggered(const AnimationEvent& event)
{
    const std::string& name = event.stringParameter;
    if (name == EVENT_IMPACT) {
        ChangeState(GachaState::IMPACT);
    } else if (name == EVENT_TOUCHDOWN) {
        ChangeState(GachaState::GROUNDED);
    } else if (name == EVENT_UNLOCKING) {
        RunRoutine(SwitchToUnlocking());
    } else if (name == EVENT_OPENING_GLOW) {
        ChangeState(GachaState::OPENING_GLOW);
    } else if (name == EVENT_OPENED) {
        ChangeState(GachaState::OPENED);
    } else if (name == EVENT_ZOOM_IN) {
        SetBool(_camerasAnimator, PARAMETER_B_GACHA_TOUCHDOWN, true);
    } else if (name == EVENT_ZOOM_OUT) {
        SetBool(_camerasAnimator, PARAMETER_B_GACHA_OPENNING, true);
    }
}

Task<> GachaSequenceService::SwitchToUnlocking()
{
    // Update refuses taps until the state is UNLOCKING, so this delay also holds back the moment
    // from which a tap counts.
    co_await WaitSeconds(SWITCH_TO_UNLOCKING_DELAY);
    ChangeState(GachaState::UNLOCKING);
}

Task<> GachaSequenceService::LockHit()
{
    // Skipping is offered from here on, whether a tap or the absence of a lock led to this point.
    _uiModel->skipEnabled.Execute(true);
    if (_unlockCount <= 0) {
        ChangeState(GachaState::OPENING);
        co_return;
    }
    co_await WaitSeconds(DECRYPT_DELAY);
    // Looked at again after the wait, so that a skip made meanwhile does not start the hits.
    if (!_skip) {
        _coDecrypt = RunRoutine(Decrypt());
    }
}

// Hits the lock _unlockCount times, LOCK_FX_DURATION apart, then opens the crate. With a count of
// 2, the first two passes send the hit triggers, and the third finds 2 < 3 and changes to OPENING.
// It relies on LaunchSequence having set _currentUnlockCount to 0.
Task<> GachaSequenceService::Decrypt()
{
    while (true) {
        ++_currentUnlockCount;
        const bool isDone = _unlockCount < _currentUnlockCount;
        if (isDone) {
            ChangeState(GachaState::OPENING);
        } else {
            SetTrigger(_gachaAnimator, PARAMETER_T_GACHA_LOCKHIT);
            SetTrigger(_camerasAnimator, PARAMETER_T_GACHA_LOCKHIT);
            SetTrigger(_fxAnimator, PARAMETER_T_GACHA_LOCK);
        }
        co_await WaitSeconds(LOCK_FX_DURATION);
        // The pass that opened the crate also ends here, after its wait; a skip ends the loop
        // before the next hit.
        if (isDone || _skip) {
            co_return;
        }
    }
}

Task<> GachaSequenceService::ShowResult()
{
    if (!_skip) {
        // A skip made during this wait does not shorten it, but is still reported as true below,
        // because the flag is read after the wait.
        co_await WaitSeconds(SWITCH_TO_RESULT_DELAY);
    }
    sequenceFinished.Execute(_skip);
    // Cleared only after the listeners have been told, since the flag is what they are given.
    _skip = false;
}

Handle<Routine> GachaSequenceService::RunRoutine(Task<> task)
{
    // Owned by the service, so that a soft restart in the middle of a sequence stops them with it.
    return StartRoutine(*this, std::move(task));
}

} // namespace Halberd
