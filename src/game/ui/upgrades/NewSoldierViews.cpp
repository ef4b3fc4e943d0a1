/*
 * Two views listen to the state machine and act on NewSoldierAvailableState: one activates its
 * camera, the other shows the first unlockable soldier in 3D. The preview view asks for the model,
 * may put a placeholder up meanwhile, and sets the model on the stand of its morphology when
 * OnSoldierPreviewReady is called. _currentSoldierId remembers whose preview was asked for, so
 * that leaving the state can remove that one and go back to 0.
 */
#include "game/ui/upgrades/NewSoldierViews.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/states/SoldierStates.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"
#include "game/ui/previews/SoldierPreviewWait.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

bool IsNewSoldierState(const StateController* state)
{
    return state && state->Is<NewSoldierAvailableState>();
}

} // namespace

void NewSoldierCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    // Covers the case where the state was entered before this view began to listen.
    CheckCameraActivate(StateMachine().CurrentState().Get());
}

void NewSoldierCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

// Leaving the state does nothing here; the camera is only ever activated, not released.
void NewSoldierCameraView::CheckCameraActivate(const StateController* state)
{
    if (IsNewSoldierState(state)) {
        Execute(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

void NewSoldierPreviewView::Describe(TypeBuilder<NewSoldierPreviewView>& type)
{
    type.Field("offsetX", &Self::_offsetX);
    type.Field("manStdRoot", &Self::_manStdRoot).Required();
    type.Field("manHvyRoot", &Self::_manHvyRoot).Required();
    type.Field("femStdRoot", &Self::_femStdRoot).Required();
}

void NewSoldierPreviewView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Filled before CheckViewActivate, because a preview that arrives from then on looks its stand
    // up here.
    _roots = {{MAN_STD, _manStdRoot}, {MAN_HVY, _manHvyRoot}, {FEM_STD, _femStdRoot}};
    const Screen& screen = Global<Screen>();
    // A 1920 by 1080 screen gives about 1.78, which the curve turns into the stands' x. The height
    // is held to at least 1 to avoid dividing by zero. This is worked out once, when the view
    // becomes ready.
    const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(std::max(1, screen.Height()));
    const float x = _offsetX.Evaluate(aspect);
    for (const Handle<SceneObject>& stand : _roots.Values()) {
        // Only x is replaced; y and z stay as the scene has them.
        Vector3 position = stand->transform.LocalPosition();
        position.x = x;
        stand->transform.SetLocalPosition(position);
    }
    _checkSoldierUpgradeService = GetTesselService<CheckSoldierUpgradeService>();
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void NewSoldierPreviewView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    Execute(ClearSoldiersPreviewCommand{});
}

void NewSoldierPreviewView::CheckViewActivate(const StateController* state)
{
    if (IsNewSoldierState(state)) {
        // Kept in a field because the service may name another soldier by the time the state is
        // left.
        _currentSoldierId = _checkSoldierUpgradeService->GetFirstUnlockableSoldierId();
        const Ref<SoldierConfig> soldier = soldiersConfigModel->soldiersById.GetOr(_currentSoldierId, nullptr);
        if (!soldier) {
            return;
        }
        // A true result ends the work here, with neither placeholder nor request. Otherwise the
        // model still has to be asked for below.
        if (WaitForSoldierPreview(*uiSoldiersModel, _currentSoldierId, {this, &Self::OnSoldierPreviewReady})) {
            return;
        }
        if (Bundles::Instance().Enabled()) {
            if (SceneObject* placeholder = AddPlaceholderSoldier(*soldier)) {
                InitializePlaceholder(*placeholder);
            }
        }
        Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, {soldier}));
        return;
    }
    // Unbound before anything is removed, so that a model which finishes loading after the screen
    // was left is not put on a stand.
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    const Ref<SoldierConfig> soldier = soldiersConfigModel->soldiersById.GetOr(_currentSoldierId, nullptr);
    // An id of 0 means that no preview was asked for, as on a change between two other states.
    if (_currentSoldierId == 0 || !soldier) {
        return;
    }
    RemovePlaceholder(soldier.Get());
    const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(_currentSoldierId);
    // Without a model root there is nothing in the scene to remove, so the command is sent only
    // when one exists.
    if (preview && preview->soldierRoot) {
        Execute(RemoveSoldierPreviewCommand({soldier}));
    }
    _currentSoldierId = 0;
}

/// The placeholder stands on the standard stand, whatever the soldier's body.
void NewSoldierPreviewView::InitializePlaceholder(SceneObject& placeholder)
{
    PutOn(placeholder, *_manStdRoot);
    placeholder.SetActive(true);
}

/// Takes the first preview that is ready once it is asked for.
void NewSoldierPreviewView::OnSoldierPreviewReady(UISoldier& soldier)
{
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    RemovePlaceholder(soldier.soldierConfig.Get());
    const std::string& morphology = soldier.soldierConfig->morphology;
    // A morphology without an entry falls back to the standard man's stand. At is evaluated even
    // when the morphology is found, so _roots must always hold MAN_STD.
    const Handle<SceneObject> stand = _roots.GetOr(morphology, _roots.At(MAN_STD));
    if (!stand) {
        LiveLogger::LogError(fmt::format("Missing root for the {} morphology.", morphology));
        return;
    }
    if (!soldier.soldierRoot) {
        return;
    }
    PutOn(*soldier.soldierRoot, *stand);
    OnWeaponChanged(soldier.SoldierId());
    // Activated last, once the model is on its stand and OnWeaponChanged has run for it.
    soldier.soldierRoot->SetActive(true);
}

void NewSoldierPreviewView::PutOn(SceneObject& object, SceneObject& stand)
{
    // The parent is set first because the values below are relative to it: zero, identity and one
    // make the object coincide with the stand.
    object.SetParent(&stand);
    object.transform.SetLocalPosition(Math::ZERO);
    object.transform.SetLocalRotation(Math::IDENTITY);
    object.transform.SetLocalScale(Math::ONE);
}

} // namespace Halberd
