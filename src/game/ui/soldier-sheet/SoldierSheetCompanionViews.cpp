/*
 * Keeps three helpers of the soldier sheet in step with the state machine and the selected
 * soldier: a camera, the stand's position and the buttons that step through the soldiers. Each
 * view starts listening when it becomes ready and stops when it is destroyed. The camera and the
 * stand share one test for the sheet's states and also apply it to the state already running. The
 * buttons keep an index into the sorted soldier ids, send the new choice out as an event, and
 * correct the index when the selection changes.
 */
#include "game/ui/soldier-sheet/SoldierSheetCompanionViews.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/SoldierStates.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/presentation/registries/CameraCommands.h"

namespace Halberd {
namespace {

constexpr char FEM_STD[] = "FemStd";
constexpr char MAN_STD[] = "ManStd";
constexpr char SOLDIER_SHEET_MEASURE[] = "SOLDIER_SHEET";

} // namespace

bool IsSoldierSheetState(const Vantor::StateController* state)
{
    // A null state gives false, so callers can pass the current state without testing it first.
    return state && (state->Is<SoldierSheetState>() || state->Is<SoldierSheetActivatePopupState>());
}

void SoldierSheetCameraView::OnCustomTesselReady()
{
    BaseCameraView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // The listener reports only later changes, so a view that becomes ready while the sheet is
    // already open has to look at the current state itself.
    CheckActivateCamera(StateMachine().CurrentState().Get());
}

void SoldierSheetCameraView::OnCustomDestroy()
{
    BaseCameraView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void SoldierSheetCameraView::OnStateChanged(Vantor::StateController*, Vantor::StateController& toState)
{
    CheckActivateCamera(&toState);
}

void SoldierSheetCameraView::CheckActivateCamera(const Vantor::StateController* state)
{
    // Leaving the sheet's states sends nothing from here; this view only asks for its own camera.
    if (IsSoldierSheetState(state)) {
        GameAccessor::Dispatch(ActivateCameraCommand{.cameraKind = Kind()});
    }
}

Vector3 SoldierSheetRootView::StandPosition(std::string_view morphology)
{
    if (morphology == FEM_STD) {
        return FEMSTD_CHARACTER_STAND_TRANSFORM_POSITION;
    }
    if (morphology == MAN_STD) {
        return MANSTD_CHARACTER_STAND_TRANSFORM_POSITION;
    }
    // Any other body type, an empty text included, gets this position.
    return MANHVY_CHARACTER_STAND_TRANSFORM_POSITION;
}

void SoldierSheetRootView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    // The model is needed by the position check below and by each later state change.
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckSoldierSheetRootPosition(StateMachine().CurrentState().Get());
}

void SoldierSheetRootView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void SoldierSheetRootView::OnStateChanged(Vantor::StateController*, Vantor::StateController& toState)
{
    CheckSoldierSheetRootPosition(&toState);
}

void SoldierSheetRootView::CheckSoldierSheetRootPosition(const Vantor::StateController* state)
{
    const Ref<SoldierConfig>& selected = playerSessionModel->SelectedSoldierConfig();
    // The stand is placed on entering a sheet state, using the soldier selected at that moment.
    // Without a selection it stays where it is.
    if (IsSoldierSheetState(state) && selected) {
        Owner().transform.SetLocalPosition(StandPosition(selected->morphology));
    }
}

void SwitchSoldierView::Describe(TypeBuilder<SwitchSoldierView>& type)
{
    type.Field("previousSoldierButton", &Self::_previousSoldierButton);
    type.Field("nextSoldierButton", &Self::_nextSoldierButton);
}

int SwitchSoldierView::PreviousIndex(int index, int count)
{
    // In a list of 5, index 3 gives 2 and index 0 gives 4. A count of 0 would give -1, which is
    // why OnPrevious leaves early on an empty list.
    return index < 1 ? count - 1 : index - 1;
}

int SwitchSoldierView::NextIndex(int index, int count)
{
    // In a list of 5, index 3 gives 4 and index 4 goes back to 0.
    return index >= count - 1 ? 0 : index + 1;
}

void SwitchSoldierView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _kpiTrackingService = GetService<KPITrackingService>();
    if (_previousSoldierButton) {
        _previousSoldierButton->onClick.Add({this, &Self::OnPrevious});
    }
    if (_nextSoldierButton) {
        _nextSoldierButton->onClick.Add({this, &Self::OnNext});
    }
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    Owner().SetActive(true);
    _playerProgressionModel->selectedSoldierChanged.Bind({this, &Self::OnSelectedSoldierChanged});
    _playerSessionModel->soldierCeremonyStarted.Bind({this, &Self::OnCeremonyStarted});
    _playerSessionModel->soldierCeremonyEnded.Bind({this, &Self::OnCeremonyEnded});
    ResetCurrentSortingIndex();
    UpgradeButtonStates();
}

void SwitchSoldierView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    for (const Handle<HB_BaseButton>& button : {_previousSoldierButton, _nextSoldierButton}) {
        if (button) {
            button->onClick.RemoveAll(this);
        }
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->selectedSoldierChanged.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->soldierCeremonyStarted.UnbindAll(this);
        _playerSessionModel->soldierCeremonyEnded.UnbindAll(this);
    }
}

void SwitchSoldierView::OnEnable()
{
    VantorComplientView::OnEnable();
    // The view can be enabled before OnCustomTesselReady has fetched the model. Later, the index
    // is read afresh because the order or the selection may have changed while the view was off.
    if (_playerSessionModel) {
        ResetCurrentSortingIndex();
    }
}

void SwitchSoldierView::OnStateChanged(Vantor::StateController*, Vantor::StateController& toState)
{
    if (toState.Is<SoldierSheetState>() || toState.Is<WeaponChangeState>()) {
        UpgradeButtonStates();
    }
}

// With fewer than two soldiers there is nothing to step to, so both buttons are hidden. Only the
// buttons' own objects are switched here, while the ceremony handlers switch the object of the
// whole view.
void SwitchSoldierView::UpgradeButtonStates()
{
    const bool shown = Count(_playerSessionModel->SortedSoldierIds()) >= MINIMAL_SOLDIER_COUNT;
    for (const Handle<HB_BaseButton>& button : {_previousSoldierButton, _nextSoldierButton}) {
        if (button) {
            button->Owner().SetActive(shown);
        }
    }
}

void SwitchSoldierView::ResetCurrentSortingIndex()
{
    // With nothing selected, this asks for the stored selection to be restored. The selection is
    // then read again, and if there is still none the index stays as it was.
    if (!_playerSessionModel->SelectedSoldierConfig()) {
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_SOLDIER_SELECTION));
    }
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    if (!selected) {
        return;
    }
    const int index = IndexOf(_playerSessionModel->SortedSoldierIds(), selected->id);
    // A selected soldier who is not in the sorted list gives a negative index. The old one is
    // kept, so stepping goes on from the last known place.
    if (index >= 0) {
        _currentSortingIndex = index;
    }
}

void SwitchSoldierView::OnPrevious(int)
{
    const std::vector<uint32_t>& ids = _playerSessionModel->SortedSoldierIds();
    if (ids.empty()) {
        return;
    }
    // The index moves before the event goes out, so it already fits when the selection change
    // comes back through OnSelectedSoldierChanged.
    _currentSortingIndex = PreviousIndex(_currentSortingIndex, Count(ids));
    SelectNewSolider(ids[_currentSortingIndex]);
}

void SwitchSoldierView::OnNext(int)
{
    const std::vector<uint32_t>& ids = _playerSessionModel->SortedSoldierIds();
    if (ids.empty()) {
        return;
    }
    _currentSortingIndex = NextIndex(_currentSortingIndex, Count(ids));
    SelectNewSolider(ids[_currentSortingIndex]);
}

void SwitchSoldierView::SelectNewSolider(uint32_t soldierId)
{
    // Measuring starts before the dispatch, so the time spent handling the selection is counted as
    // well.
    _kpiTrackingService->StartMeasuring(SOLDIER_SHEET_MEASURE);
    Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
}

void SwitchSoldierView::OnCeremonyStarted(SoldierUpgradeType, bool)
{
    // Hides the buttons during the ceremony. The binding for its end is made when the view becomes
    // ready and is dropped on destruction, not on hiding, so OnCeremonyEnded can show them again.
    Owner().SetActive(false);
}

void SwitchSoldierView::OnCeremonyEnded(SoldierUpgradeType, bool)
{
    Owner().SetActive(true);
}

} // namespace Halberd
