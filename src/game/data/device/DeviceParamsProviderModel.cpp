/*
 * Settles the quality switches by one of two routes: `FillParams` takes them from the device
 * parameters, `ForceParams` from the symbols of the build. Both end in READY. The presets build on
 * one another, high on medium and medium on low, and low is a read of an empty map, so the
 * fallbacks in `ReadParams` also define low quality.
 */
#include "game/data/device/DeviceParamsProviderModel.h"

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"

namespace Halberd {
namespace {

// `T` is deduced from the fallback, so the literal that a caller passes also picks the type that
// is looked for: `true` wants a bool, `0` an int. Nothing is converted: a text "1" stored for a
// bool counts as the wrong type.
template <class T>
T GetParameter(const DeviceParameters& parameters, const std::string& name, T fallback)
{
    const DeviceParameter* parameter = parameters.Find(name);
    // A missing parameter is not logged; a wrong type is.
    if (!parameter) {
        return fallback;
    }
    if (const T* value = std::get_if<T>(parameter)) {
        return *value;
    }
    LiveLogger::LogWarning("The device parameter " + name + " is of the wrong type, so its default is used");
    return fallback;
}

} // namespace

void DeviceParamsProviderModel::FillParams(const DeviceParameters& deviceParams)
{
    ReadParams(deviceParams);
    SetState(Tessel::ModelState::READY);
}

void DeviceParamsProviderModel::ForceParams()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    // The first symbol that is set wins, so with both low and high forced the result is low.
    if (symbols.IS_LOW_QUALITY_FORCED) {
        ApplyLowPreset();
    } else if (symbols.IS_MEDIUM_QUALITY_FORCED) {
        ApplyMediumPreset();
    } else if (symbols.IS_HIGH_QUALITY_FORCED) {
        ApplyHighPreset();
    }
    // Reached without a forced quality too; the switches then keep the values they had.
    SetState(Tessel::ModelState::READY);
}

void DeviceParamsProviderModel::ReadParams(const DeviceParameters& deviceParams)
{
    // The fallbacks are not the members' initial values: bloom, for one, is false in a new model
    // but true after a read that does not find it.
    generalPostProcess = GetParameter(deviceParams, "GeneralPostProcess", true);
    vignette = GetParameter(deviceParams, "Vignette", true);
    bloom = GetParameter(deviceParams, "Bloom", true);
    antialiasing = GetParameter(deviceParams, "Antialiasing", false);
    depthOfField = GetParameter(deviceParams, "DepthOfField", false);
    motionBlur = GetParameter(deviceParams, "MotionBlur", false);
    ambiantOcclusion = GetParameter(deviceParams, "AmbientOcclusion", false);
    autoExposure = GetParameter(deviceParams, "AutoExposure", false);
    grain = GetParameter(deviceParams, "Grain", false);
    chromaticAberration = GetParameter(deviceParams, "ChromaticAberration", false);
    colorGrading = GetParameter(deviceParams, "ColorGrading", true);
    lensDistortion = GetParameter(deviceParams, "LensDistortion", false);
    screenSpaceReflections = GetParameter(deviceParams, "ScreenSpaceReflections", false);
    fog = GetParameter(deviceParams, "Fog", true);
    hdr = GetParameter(deviceParams, "HDR", true);
    fxEnvironment = GetParameter(deviceParams, "FX_Environment", false);
    mdSoldier = GetParameter(deviceParams, "MD_Soldier", false);
    qualityPreset = GetParameter(deviceParams, "QualityPreset", 0);
    shaderLOD = GetParameter(deviceParams, "ShaderLOD", LOW_SHADER_LOD);
    minResolutionScale = GetParameter(deviceParams, "MinResolutionScale", DEFAULT_MIN_RESOLUTION_SCALE);
    maxResolutionScale = GetParameter(deviceParams, "MaxResolutionScale", DEFAULT_MAX_RESOLUTION_SCALE);
}

/// Low quality is every switch at its default.
void DeviceParamsProviderModel::ApplyLowPreset()
{
    // Each lookup misses, so all switches are overwritten and nothing of an earlier fill remains.
    // The shader LOD becomes 200 and the resolution scales 0.5 and 0.9.
    ReadParams({});
}

void DeviceParamsProviderModel::ApplyMediumPreset()
{
    // Starting from low makes the result independent of what was set before. The resolution scales
    // are not touched afterwards, so they are the same in all three presets.
    ApplyLowPreset();
    shaderLOD = 300;
    qualityPreset = 2;
    antialiasing = true;
    grain = true;
    chromaticAberration = true;
    mdSoldier = true;
}

void DeviceParamsProviderModel::ApplyHighPreset()
{
    // Antialiasing, grain, chromatic aberration and `mdSoldier` come from the medium preset, while
    // its shader LOD of 300 and its quality preset of 2 are replaced below.
    ApplyMediumPreset();
    shaderLOD = 1000;
    qualityPreset = 5;
    lensDistortion = true;
    screenSpaceReflections = true;
    depthOfField = true;
    motionBlur = true;
    ambiantOcclusion = true;
    autoExposure = true;
    fxEnvironment = true;
}

} // namespace Halberd
