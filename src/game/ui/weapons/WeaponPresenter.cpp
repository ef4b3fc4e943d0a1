#include "game/ui/weapons/WeaponPresenter.h"

#include "engine/input/Input.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/states/SoldierStates.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr uint32_t IdOf(WeaponFamily family)
{
    return static_cast<uint32_t>(family);
}

/// A whole screen's width of drag turns by this many degrees at speed 1.
constexpr float DEGREES_PER_SCREEN = 1000;

} // namespace

void WeaponPresenter::Describe(TypeBuilder<WeaponPresenter>& type)
{
    type.Field("rotationSpeed", &Self::_rotationSpeed);
    type.Field("invertAxis", &Self::_invertAxis);
    type.Field("ARCamOffset", &Self::_ARCamOffset);
    type.Field("LMGCamOffset", &Self::_LMGCamOffset);
    type.Field("pistolCamOffset", &Self::_pistolCamOffset);
    type.Field("SGCamOffset", &Self::_SGCamOffset);
    type.Field("SMGCamOffset", &Self::_SMGCamOffset);
    type.Field("SNPCamOffset", &Self::_SNPCamOffset);
}

void WeaponPresenter::OnCustomTesselReady()
{
    _weaponFamilyIdToCamOffset.Set(IdOf(WeaponFamily::AR), _ARCamOffset);
    _weaponFamilyIdToCamOffset.Set(IdOf(WeaponFamily::LMG), _LMGCamOffset);
    _weaponFamilyIdToCamOffset.Set(IdOf(WeaponFamily::GUN), _pistolCamOffset);
    _weaponFamilyIdToCamOffset.Set(IdOf(WeaponFamily::SG), _SGCamOffset);
    _weaponFamilyIdToCamOffset.Set(IdOf(WeaponFamily::SMG), _SMGCamOffset);
    _weaponFamilyIdToCamOffset.Set(IdOf(WeaponFamily::SNP), _SNPCamOffset);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _playerProgressionModel->selectedSoldierChanged.Bind({this, &Self::OnSoldierChanged});
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    CheckState(StateMachine().CurrentState().Get());
}

void WeaponPresenter::OnCustomDestroy()
{
    _currentSoldierConfig = nullptr;
    _models.Clear();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_playerSessionModel) {
        _playerSessionModel->currentWeaponChanged.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->selectedSoldierChanged.UnbindAll(this);
    }
}

void WeaponPresenter::CheckState(StateController* state)
{
    if (state && state->Is<WeaponChangeState>()) {
        _currentSoldierConfig = _soldiersConfigModel->soldiersById.At(_playerSessionModel->SelectedSoldierConfig()->id);
        BindWeaponChange();
        FollowSessionWeapon();
        _inputsLocked = false;
        return;
    }
    _playerSessionModel->currentWeaponChanged.UnbindAll(this);
    _isWeaponChangeBound = false;
    _inputsLocked = true;
}

void WeaponPresenter::BindWeaponChange()
{
    if (!_isWeaponChangeBound) {
        _playerSessionModel->currentWeaponChanged.Bind({this, &Self::FollowSessionWeapon});
        _isWeaponChangeBound = true;
    }
}

/// Only the presenter in use follows the weapon: both would ask for a new weapon's bundles at once, and the queue takes
/// two equal requests as one, so the other's model would never come. The other catches up when its rig is used.
void WeaponPresenter::FollowSessionWeapon()
{
    if (IsActiveAndEnabled()) {
        OnWeaponChanged();
    }
}

/// The screen changed shape, or the room was entered: the weapon may have been chosen while the other presenter was in
/// use, or asked for by this one in the very frame in which the other asked for it too.
void WeaponPresenter::OnEnable()
{
    if (!_isWeaponChangeBound) {
        return;
    }
    const uint32_t shown = _currentWeaponId;
    OnWeaponChanged();
    // The same weapon as before, whose model may never have come.
    const bool isSoldiersWeapon = _currentSoldierConfig && _currentSoldierConfig->idToWeapons.Find(shown);
    if (_currentWeaponId == shown && isSoldiersWeapon && !ModelOf(shown)) {
        RequireModel(shown);
    }
}

void WeaponPresenter::OnSoldierChanged(uint32_t soldierId)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (!state || !state->Is<WeaponChangeState>()) {
        return;
    }
    _currentSoldierConfig = _soldiersConfigModel->soldiersById.At(soldierId);
    BindWeaponChange();
    _inputsLocked = false;
}

const WeaponConfig* WeaponPresenter::SwitchToSessionWeapon(Camera& camera)
{
    const uint32_t weaponId = _playerSessionModel->currentWeaponId;
    if (weaponId == _currentWeaponId) {
        return nullptr;
    }
    if (const Handle<SceneObject> previous = _models.GetOr(_currentWeaponId, nullptr)) {
        previous->SetActive(false);
    }
    _currentWeaponId = weaponId;
    const Ref<WeaponConfig>* weapon = _currentSoldierConfig->idToWeapons.Find(weaponId);
    if (!weapon) {
        return nullptr;
    }
    // A family without a distance leaves the camera where it is.
    if (const float* distance = _weaponFamilyIdToCamOffset.Find((*weapon)->weaponFamilyId)) {
        Vector3 position = camera.Owner().transform.LocalPosition();
        position.z = *distance;
        camera.Owner().transform.SetLocalPosition(position);
    }
    return weapon->Get();
}

Handle<SceneObject> WeaponPresenter::BuildModel(uint32_t weaponId)
{
    const WeaponConfig& weapon = *_currentSoldierConfig->idToWeapons.At(weaponId);
    const Ref<Template> model = GameAccessor::Assets().Load<Template>(weapon.templatePath);
    if (!model) {
        LiveLogger::LogError(fmt::format("[{}] The model {} of the bundle {} is missing: please report it to the 3D "
                                         "model integrators",
                                         GetType().Name(), weapon.templatePath, weapon.bundleName));
        return nullptr;
    }
    // The weapon turns about a pivot at the middle of all its parts, which the model's own origin need not be.
    SceneObject& pivot = SceneObject::Create(model->name, &Owner());
    SceneObject& body = Instantiate(*model, &pivot);
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : body.GetComponentsInChildren<Renderer>()) {
        const Bounds part = renderer->WorldBounds();
        if (bounds) {
            bounds->Encapsulate(part);
        } else {
            bounds = part;
        }
    }
    // The bounds are the world's, and the pivot may stand turned in it.
    if (bounds) {
        const Vector3 centre = pivot.transform.InverseTransformPoint(bounds->center);
        body.transform.SetLocalPosition(body.transform.LocalPosition() - centre);
    }
    _models.Set(weaponId, &pivot);
    return &pivot;
}

void WeaponPresenter::RequireModel(uint32_t weaponId)
{
    if (ModelOf(weaponId)) {
        ShowModel(weaponId);
        return;
    }
    GameAccessor::Dispatch(RequireWeaponBundlesCommand(*_currentSoldierConfig, weaponId,
                                                       {this, [this, weaponId] { OnBundlesLoaded(weaponId); }}));
}

void WeaponPresenter::OnBundlesLoaded(uint32_t weaponId)
{
    // The player may have gone on to another soldier, whose weapons are others.
    if (!_currentSoldierConfig || !_currentSoldierConfig->idToWeapons.Find(weaponId)) {
        return;
    }
    if (!ModelOf(weaponId)) {
        if (const Handle<SceneObject> model = BuildModel(weaponId)) {
            OnModelBuilt(*model);
        }
    }
    // A model is built shown, and only the current weapon's may stay so.
    if (const Handle<SceneObject> model = ModelOf(weaponId)) {
        model->SetActive(weaponId == _currentWeaponId);
    }
}

void WeaponPresenter::ShowModel(uint32_t weaponId)
{
    if (const Handle<SceneObject> model = _models.GetOr(weaponId, nullptr)) {
        model->SetActive(true);
    }
}

float WeaponPresenter::TurnAngle(int fromX, int toX, int screenWidth) const
{
    const float angle =
        _rotationSpeed * static_cast<float>(fromX - toX) / static_cast<float>(screenWidth) * DEGREES_PER_SCREEN;
    return _invertAxis ? -angle : angle;
}

void WeaponPresenter::OnUpdate()
{
    if (_inputsLocked) {
        return;
    }
    if (!_weaponRectTransform) {
        SceneObject* area = Global<Scenes>().FindObject(ROTATION_AREA);
        _weaponRectTransform = area ? area->GetComponent<RectTransform>() : nullptr;
        if (!_weaponRectTransform) {
            return;
        }
    }
    OnAreaFrame();
    ReadPointer();
}

/// A finger on a device, the left button elsewhere. Only a drag that starts inside the area turns anything.
void WeaponPresenter::ReadPointer()
{
    const Input& input = Global<Input>();
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        const std::optional<Touch> touch = input.FirstTouch();
        if (!touch || input.TouchCount() != 1) {
            return;
        }
        const int x = static_cast<int>(touch->position.x);
        if (touch->phase == TouchPhase::BEGAN && IsInRotationArea(touch->position)) {
            _oldPosX = x;
            _isPressed = true;
        } else if (touch->phase == TouchPhase::MOVED && _isPressed) {
            Turn(x);
        } else if (touch->phase == TouchPhase::ENDED) {
            _isPressed = false;
        }
        return;
    }
    const int x = static_cast<int>(input.MousePosition().x);
    if (input.WasPressed(MouseButton::LEFT) && IsInRotationArea(input.MousePosition())) {
        _oldPosX = x;
        _isPressed = true;
    } else if (input.IsHeld(MouseButton::LEFT) && _isPressed) {
        Turn(x);
    } else if (input.WasReleased(MouseButton::LEFT)) {
        _isPressed = false;
    }
}

const Camera* WeaponPresenter::AreaCamera() const
{
    Canvas* canvas = _weaponRectTransform ? _weaponRectTransform->Owner().GetComponentInParent<Canvas>() : nullptr;
    return canvas ? canvas->EventCamera() : nullptr;
}

bool WeaponPresenter::IsInRotationArea(Vector2 point) const
{
    return _weaponRectTransform && _weaponRectTransform->ContainsScreenPoint(point, AreaCamera());
}

} // namespace Halberd
