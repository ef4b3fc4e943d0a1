#pragma once

#include "base/math/Vector.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/cameras/BaseCameraView.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class HB_BaseButton;
class KPITrackingService;
class PlayerProgressionModel;
class PlayerSessionModel;
enum class SoldierUpgradeType;

/// Whether the state is the soldier sheet, alone or with its activation popup.
bool IsSoldierSheetState(const Vantor::StateController* state);

/// The soldier sheet's camera, which takes over in the sheet's two states.
class SoldierSheetCameraView final : public BaseCameraView
{
    DECLARE_TYPE(SoldierSheetCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<SoldierSheetCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::SOLDIER_UI; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckActivateCamera(const Vantor::StateController* state);
};

/// Places the soldier's stand for the selected soldier's body type, so that every soldier stands in the same frame.
class SoldierSheetRootView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierSheetRootView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoldierSheetRootView>&) {}

    static constexpr Vector3 MANHVY_CHARACTER_STAND_TRANSFORM_POSITION{13.86f, 0, 5.38f};
    static constexpr Vector3 FEMSTD_CHARACTER_STAND_TRANSFORM_POSITION{13.44f, 0, 5.84f};
    static constexpr Vector3 MANSTD_CHARACTER_STAND_TRANSFORM_POSITION{13.47f, 0, 5.67f};

    static Vector3 StandPosition(std::string_view morphology);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckSoldierSheetRootPosition(const Vantor::StateController* state);

    Handle<PlayerSessionModel> playerSessionModel;
};

/// The previous-soldier and next-soldier buttons beside the sheet, which walk the collection's order round.
class SwitchSoldierView final : public VantorComplientView
{
    DECLARE_TYPE(SwitchSoldierView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SwitchSoldierView>& type);

    static constexpr int MINIMAL_SOLDIER_COUNT = 2;

    /// The index before and after `index` in a list of `count`, going round.
    static int PreviousIndex(int index, int count);
    static int NextIndex(int index, int count);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void UpgradeButtonStates();
    void ResetCurrentSortingIndex();
    void OnSelectedSoldierChanged(uint32_t) { ResetCurrentSortingIndex(); }
    void OnCeremonyStarted(SoldierUpgradeType, bool);
    void OnCeremonyEnded(SoldierUpgradeType, bool);
    void OnPrevious(int);
    void OnNext(int);
    void SelectNewSolider(uint32_t soldierId);

    Handle<HB_BaseButton> _previousSoldierButton;
    Handle<HB_BaseButton> _nextSoldierButton;
    int _currentSortingIndex = 0;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<KPITrackingService> _kpiTrackingService;
};

} // namespace Halberd
