#pragma once

#include "game/controllers/VantorComplientController.h"
#include "game/data/session/QualitySettingsState.h"

namespace Halberd {

class DeviceParamsModel;
class PlayerSessionModel;

/// A chosen level of graphics quality is tried at the next launch, and counts as working once the hub is reached
/// again. One object serves the choice, another the hub's report of how the try went.
class ChangeQualitySettingsController final : public VantorComplientController
{
    DECLARE_TYPE(ChangeQualitySettingsController, VantorComplientController);

private:
    void CreationComplete() override;
    void Execute() override;

    void SelectQuality(int selectedQuality);
    void ConfirmQuality(QualitySettingsState state);

    Handle<PlayerSessionModel> _session;
    Handle<DeviceParamsModel> _deviceParams;
};

} // namespace Halberd
