/*
 * Turns what the device can do into graphics settings, in three start-up jobs that hand over
 * through DeviceParamsProviderModel. The first picks a score to force, if any, sends it with the
 * launch command and copies the parameters that arrive into the provider; the second may override
 * them; the last passes them to the engine and files render settings by application state. The
 * declared dependencies keep this order, since the last job reads what the others left in the
 * provider. The choice of score also advances a state kept in the preferences, so it carries over
 * to the next launch.
 */
#include "game/startup/jobs/DeviceJobs.h"

#include "base/tasks/Waits.h"
#include "engine/assets/Resources.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/QualitySettings.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/rendering/RenderConfig.h"
#include "game/data/session/QualitySettingsState.h"
#include "game/flow/states/StateUtils.h"
#include "game/helpers/device/DeviceParamsHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/presentation/device/LaunchConnectionCommand.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/startup/jobs/ConnectNetworkJob.h"
#include "game/startup/jobs/FrameworkJobs.h"

namespace Halberd {

namespace {

constexpr char RENDER_CONFIGS_PATH[] = "ScriptableObject/Config/RenderConfigsMaster";

std::optional<int> GetScoreForcedByMemory()
{
    LiveLogger::Log(fmt::format("[DEVICE_RAM_CAPACITY] {} Megabytes.", Global<DeviceInfo>().memoryMegabytes));
    // The default score serves as a probe. If the memory limit leaves 55 as it is, the result is
    // empty and nothing is forced; if it turns it into, say, 30, that 30 is forced.
    const int score = DeviceParamsHelper::ConstrainToDeviceRAMAmount(InitDeviceParamsJob::DEFAULT_DEVICE_SCORE);
    return score == InitDeviceParamsJob::DEFAULT_DEVICE_SCORE ? std::nullopt : std::optional(score);
}

void InitializeRenderData(LightingModel& lighting)
{
    const Ref<RenderConfigsMaster> master = Resources::Load<RenderConfigsMaster>(RENDER_CONFIGS_PATH);
    if (!master) {
        LiveLogger::LogError(fmt::format("Cannot load render config data at path {}", RENDER_CONFIGS_PATH));
        return;
    }
    // The start-up runs again after a return to the first state, on the same model: each state's settings are replaced.
    for (const Ref<RenderConfig>& config : master->settings) {
        if (config->state == RenderConfig::BATTLE_CINEMATIC) {
            lighting.battleCinematicRenderSettings = config;
        } else if (const TypeInfo* state = StateUtils::FromOldEnumString(config->state).type) {
            // A name that matches no state gives a null type, and its configuration is skipped
            // without a log entry.
            lighting.applicationStateToRenderSettings.Set(state, config);
        }
    }
}

} // namespace

void InitDeviceParamsJob::Describe(TypeBuilder<InitDeviceParamsJob>& type)
{
    type.Mark(DependsOn::Of<ConnectNetworkJob>());
    // The complement of the mask stands for every mode but the sandbox.
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

// Not a plain getter: a call can change the stored state, and with it the next answer. With target
// level 3 and last working level 1, the first call turns Pending into Trying and returns 3. If the
// state is still Trying at the next call, the target is reset to 1 and 1 is returned.
std::optional<int> InitDeviceParamsJob::GetQualitySettingsLevel()
{
    using namespace PrefHelper;

    Preferences& preferences = Global<Preferences>();
    const auto state = static_cast<QualitySettingsState>(preferences.GetInt(QUALITY_SETTINGS_STATE));
    if (state == QualitySettingsState::Pending) {
        preferences.SetInt(QUALITY_SETTINGS_STATE, static_cast<int>(QualitySettingsState::Trying));

        // The level may be one that crashes the device.
        preferences.Save();
        return preferences.GetInt(QUALITY_SETTINGS_TARGET_LEVEL);
    }

    const int lastWorkingLevel = preferences.GetInt(QUALITY_SETTINGS_LEVEL);
    if (state == QualitySettingsState::Trying) {
        preferences.SetInt(QUALITY_SETTINGS_TARGET_LEVEL, lastWorkingLevel);
        return lastWorkingLevel;
    }
    // GetInt yields a number even for a key that was never set, so HasKey tells a stored level
    // from none. Only without one does the memory decide.
    return preferences.HasKey(QUALITY_SETTINGS_LEVEL) ? lastWorkingLevel : GetScoreForcedByMemory();
}

Task<> InitDeviceParamsJob::Run()
{
    const Handle<DeviceParamsModel> deviceParams = GetModel<DeviceParamsModel>();
    co_await DispatchAsync(LaunchConnectionCommand{.isForcedScore = GetQualitySettingsLevel()});
    // The parameters are read once the model reports them, not merely when the dispatch ends. The
    // condition refers to a local handle, which the coroutine's frame keeps alive during the wait.
    co_await WaitUntil([&] { return deviceParams->IsInitialized(); }, "the device's parameters");
    GetTesselModel<DeviceParamsProviderModel>(this)->FillParams(deviceParams->Parameters());
}

void ForceDeviceParamsJob::Describe(TypeBuilder<ForceDeviceParamsJob>& type)
{
    // The sandbox has no device parameters to wait for, and so nothing else that waits for Tessel.
    type.Mark(DependsOn::Of<InitDeviceParamsJob, WaitForTesselJob>());
}

void ForceDeviceParamsJob::PrepareData()
{
    if (Global<SharedSymbols>().IS_ANY_QUALITY_FORCED) {
        GetTesselModel<DeviceParamsProviderModel>(this)->ForceParams();
    }
}

void InitRenderSettingsJob::Describe(TypeBuilder<InitRenderSettingsJob>& type)
{
    // After the forced quality too, or the engine might not get it.
    type.Mark(DependsOn::Of<InitDeviceParamsJob, ForceDeviceParamsJob>());
}

void InitRenderSettingsJob::PrepareData()
{
    const Handle<DeviceParamsProviderModel> options = GetTesselModel<DeviceParamsProviderModel>(this);
    QualitySettings& quality = Global<QualitySettings>();
    quality.SetLevel(options->qualityPreset);
    quality.maximumShaderDetail = options->shaderLOD;
}

void InitRenderSettingsJob::FinalizeData()
{
    const Handle<LightingModel> lighting = GetTesselModel<LightingModel>(this);
    InitializeRenderData(*lighting);
    // Reached after a failed load too, which is only logged: the model then turns READY with the
    // settings it already had.
    lighting->SetState(Tessel::ModelState::READY);
}

} // namespace Halberd
