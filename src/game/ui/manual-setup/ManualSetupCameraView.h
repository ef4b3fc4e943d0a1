#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/ui/cameras/BaseCameraView.h"

namespace Halberd {

class BattleModel;

/// The camera of the manual set-up. It takes over whenever the set-up comes back to its first step or a battle gives
/// the set-up back.
class ManualSetupCameraView final : public BaseCameraView
{
    DECLARE_TYPE(ManualSetupCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<ManualSetupCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::MANUAL_SETUP; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnSetupStateChanged(BattleManualSetupStateEnum state);
    void OnBattleStateChanged(BattleStateType state);
    void Activate() const;

    Handle<ManualSetupModel> manualSetupModel;
    Handle<BattleModel> battleModel;
};

} // namespace Halberd
