/*
 * Picks a render configuration by the type of the application state and applies it to the engine.
 * A state change, or the end of the game's initialization, leads through CheckUpdateRenderSettings
 * to UpdateRenderSettings, which stores the configuration in the model, then sets shadows and
 * shader globals, and for a full visual configuration the atmosphere as well. The models must have
 * been fetched in OnCustomTesselReady before any of this runs.
 */
#include "game/presentation/rendering/RenderSettingsService.h"

#include "base/object/Global.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/scene/RenderSettings.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/presentation/rendering/RenderSettingsModel.h"

namespace Halberd {

namespace {

void ApplyShadowsAndGlobals(const VisualConfig& visual)
{
    QualitySettings& quality = Global<QualitySettings>();
    quality.shadowDistance = visual.shadowDistance;
    quality.shadowProjection = visual.shadowProjection;

    PropertyBlock& globals = Shader::Globals();
    globals.SetFloat(ShaderModel::GLOBAL_EMISSION_POWER, visual.emissivePower);
    globals.SetFloat(ShaderModel::GLOBAL_SMOOTHNESS_ADD, visual.smoothnessAdd);
    globals.SetFloat(ShaderModel::GLOBAL_WIND_SPEED, visual.windSpeed);
    globals.SetTexture(ShaderModel::GLOBAL_WIND_DISTORTION, visual.windDistortion);

    Global<BakedLighting>().areLightMapsDirectional = false;
}

} // namespace

void RenderSettingsService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

void RenderSettingsService::Destroy()
{
    VantorComplientService::Destroy();
    StateMachine().onStateChanged.Remove({this, &Self::OnApplicationStateChanged});
}

void RenderSettingsService::OnCustomTesselReady()
{
    _renderSettingsModel = GetTesselModel<RenderSettingsModel>(this);
    _deviceParams = GetTesselModel<DeviceParamsProviderModel>(this);
    _lightingModel = GetTesselModel<LightingModel>(this);
    // Subscribed only after the models are fetched, because the handler reads _lightingModel at
    // once.
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
}

void RenderSettingsService::OnCustomGameInitialized()
{
    // The signal reports changes only, so the state that is current by now is handled here.
    CheckUpdateRenderSettings(StateMachine().CurrentState().Get());
}

void RenderSettingsService::OnApplicationStateChanged(StateController*, StateController& toState)
{
    CheckUpdateRenderSettings(&toState);
}

void RenderSettingsService::CheckUpdateRenderSettings(const StateController* state)
{
    const TypeInfo& type = state ? state->GetType() : TypeOf<BattleState>();
    // A state type without an entry yields null, which UpdateRenderSettings ignores.
    UpdateRenderSettings(_lightingModel->applicationStateToRenderSettings.GetOr(&type, nullptr));
}

void RenderSettingsService::UpdateRenderSettings(const Ref<RenderConfig>& renderConfig)
{
    if (!renderConfig || renderConfig == _renderSettingsModel->CurrentConfig()) {
        return;
    }
    _renderSettingsModel->SetCurrentConfig(renderConfig);
    ApplyShadowsAndGlobals(*renderConfig->visualSetting);
    // A plain VisualConfig stops at shadows and globals, so ambient light, fog and skybox stay as
    // the configuration before left them.
    if (const auto* full = Cast<VisualConfigFull>(renderConfig->visualSetting)) {
        ApplyAtmosphere(*full);
    }
}

void RenderSettingsService::UpdatePostProcess(Ref<PostProcessProfile> profile)
{
    const Ref<RenderConfig> config = _renderSettingsModel->CurrentConfig();
    config->postProcessingProfile = std::move(profile);
    // Set directly on the model, since UpdateRenderSettings would return early for the same
    // configuration and the signals that announce the new profile would not be raised.
    _renderSettingsModel->SetCurrentConfig(config);
}

void RenderSettingsService::ApplyAtmosphere(const VisualConfigFull& visual) const
{
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientMode = AmbientMode::FLAT;
    settings.ambientLight = visual.ambientColor;
    settings.subtractiveShadowColor = visual.realtimeShadowColor;

    // Fog needs the consent of both the device and the configuration. When it is off, the fog's
    // mode, colour and distances keep their old values.
    settings.fog = _deviceParams->fog && visual.fogEnabled;
    if (settings.fog) {
        settings.fogMode = FogMode::LINEAR;
        settings.fogColor = visual.fogColor;
        settings.fogStartDistance = visual.fogStartDist;
        settings.fogEndDistance = visual.fogEndDist;
    }

    settings.defaultReflectionMode = ReflectionMode::SKY;
    // Without a skybox of its own, the configuration leaves the present one in place.
    if (visual.skybox) {
        settings.skybox = visual.skybox;
    }
}

} // namespace Halberd
