#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/device/DeviceParamsModel.h"

namespace Halberd {

/// The quality switches that the rendering code reads. It is READY once they are settled.
class DeviceParamsProviderModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(DeviceParamsProviderModel, AbstractStateModel);

public:
    /// A parameter that is absent, or of the wrong type, gives the switch's default.
    void FillParams(const DeviceParameters& deviceParams);

    /// Applies the lowest quality that the build forces, if it forces any.
    void ForceParams();

    bool generalPostProcess = false;
    bool vignette = false;
    bool bloom = false;
    bool antialiasing = false;
    bool depthOfField = false;
    bool motionBlur = false;
    bool ambiantOcclusion = false;
    bool autoExposure = false;
    bool grain = false;
    bool chromaticAberration = false;
    bool colorGrading = false;
    bool lensDistortion = false;
    bool screenSpaceReflections = false;
    bool fog = false;
    bool hdr = false;
    bool fxEnvironment = false;

    /// Soldiers are drawn with their more detailed models.
    bool mdSoldier = false;
    int qualityPreset = 0;
    int shaderLOD = LOW_SHADER_LOD;

    /// Fractions of the native resolution.
    float minResolutionScale = DEFAULT_MIN_RESOLUTION_SCALE;
    float maxResolutionScale = DEFAULT_MAX_RESOLUTION_SCALE;

private:
    static constexpr int LOW_SHADER_LOD = 200;
    static constexpr float DEFAULT_MIN_RESOLUTION_SCALE = 0.5f;
    static constexpr float DEFAULT_MAX_RESOLUTION_SCALE = 0.9f;

    void ReadParams(const DeviceParameters& deviceParams);
    void ApplyLowPreset();
    void ApplyMediumPreset();
    void ApplyHighPreset();
};

} // namespace Halberd
