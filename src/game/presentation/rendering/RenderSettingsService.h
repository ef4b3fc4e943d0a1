#pragma once

#include "game/data/rendering/RenderConfig.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class DeviceParamsProviderModel;
class LightingModel;
class RenderSettingsModel;

/// Gives each application state its look. A state that has none keeps that of the state before.
class RenderSettingsService final : public VantorComplientService
{
    DECLARE_TYPE(RenderSettingsService, VantorComplientService);

public:
    /// Does nothing for no configuration, or for the current one.
    void UpdateRenderSettings(const Ref<RenderConfig>& renderConfig);

    /// Changes the current configuration itself, for good.
    void UpdatePostProcess(Ref<PostProcessProfile> profile);

    /// No state counts as the battle.
    void CheckUpdateRenderSettings(const StateController* state);

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;
    void OnApplicationStateChanged(StateController* fromState, StateController& toState);
    void ApplyAtmosphere(const VisualConfigFull& visual) const;

    Handle<RenderSettingsModel> _renderSettingsModel;
    Handle<DeviceParamsProviderModel> _deviceParams;
    Handle<LightingModel> _lightingModel;
};

} // namespace Halberd
