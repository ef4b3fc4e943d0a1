#pragma once

#include "base/Namespaces.h"
#include "base/math/Curve.h"
#include "base/tasks/Routine.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/post/PostProcessVolume.h"
#include "framework/tessel/AbstractView.h"

namespace Halberd {

class DeviceParamsProviderModel;
class RenderSettingsModel;

/// Switches its camera's post-processing, anti-aliasing and high dynamic range after the device's options.
class PostProcessLayerView final : public Tessel::AbstractView
{
    DECLARE_TYPE(PostProcessLayerView, AbstractView);

public:
    static void Describe(TypeBuilder<PostProcessLayerView>& type);

    /// Applies the options once they are READY; other states change nothing.
    void DeviceParamsModelStateChanged(Tessel::ModelState state);

private:
    void Initialize() override;
    void OnDestroy() override;

    Handle<DeviceParamsProviderModel> _deviceParamsProxyModel;
    Handle<PostProcessLayer> _postProcessLayer;
    Handle<Camera> _camera;
};

/// Shows a private copy of each profile, without the effects that the device may not run, and fades the volume.
class PostProcessVolumeView final : public Tessel::AbstractView
{
    DECLARE_TYPE(PostProcessVolumeView, AbstractView);

public:
    static void Describe(TypeBuilder<PostProcessVolumeView>& type);

    /// Does nothing for no profile, or while the device runs no post-processing. `profile` itself never changes.
    void UpdatePostProcessProfile(const Ref<PostProcessProfile>& profile);

    /// Each replaces the fade that runs; neither does anything on an inactive view.
    void FadeIn();
    void FadeOut();

private:
    void Initialize() override;
    void OnEnable() override;
    void StartFade(const Curve& curve);
    Task<> Fade(const Curve& curve);

    Curve _fadeInCurve;
    Curve _fadeOutCurve;
    bool _unweightOnEnable = false;
    Handle<PostProcessVolume> _postProcessVolume;
    Handle<DeviceParamsProviderModel> _deviceParamsProxyModel;
    Ref<PostProcessProfile> _internalProfile;
    Handle<Routine> _fade;
};

/// Gives the volume to the render settings, and the profile of each new configuration to the volume view.
class RenderSettingsView final : public Tessel::AbstractView
{
    DECLARE_TYPE(RenderSettingsView, AbstractView);

public:
    static void Describe(TypeBuilder<RenderSettingsView>& type);

    void UpdateRenderConfig();

private:
    void Initialize() override;
    void OnDestroy() override;

    Handle<RenderSettingsModel> _renderSettingsModel;
    Handle<PostProcessVolume> _postProcessVolume;
    Handle<PostProcessVolumeView> _postProcessVolumeView;
};

/// Lets animations move bloom, aberration and grading by offsets from the values of the profile in force.
class PostProcessAnimationView final : public Tessel::AbstractView
{
    DECLARE_TYPE(PostProcessAnimationView, AbstractView);

public:
    static void Describe(TypeBuilder<PostProcessAnimationView>& type);

    /// Takes the base values from the volume's profile; a volume without one changes nothing.
    void OnProfileChanged();

    /// Both do nothing when the profile has no such effect.
    void EnableBloom(bool enabled);
    void EnableChromaticAberration(bool enabled);

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Task<> BindAtEndOfFrame();

    Handle<RenderSettingsModel> _renderSettingsModel;
    Handle<PostProcessVolume> _volume;

    float _bloomIntensity = 0;
    float _originalBloomIntensity = 0;
    float _saturationIntensity = 0;
    float _originalSaturationIntensity = 0;
    float _chromaticAberrationIntensity = 0;
    float _originalChromaticAberrationIntensity = 0;
    float _postExposureIntensity = 0;
    float _originalPostExposureIntensity = 0;
    float _contrastIntensity = 0;
    float _originalContrastIntensity = 0;
    float _temperatureIntensity = 0;
    float _originalTemperatureIntensity = 0;
    float _tintIntensity = 0;
    float _originalTintIntensity = 0;
    float _redIntensity = 0;
    float _originalRedIntensity = 0;

    // Those of the profile in force; each holds it, so that a replaced profile is never written to after it has gone.
    Ref<Bloom> _bloom;
    Ref<ChromaticAberration> _chromaticAberration;
    Ref<ColorGrading> _colorGrading;
};

} // namespace Halberd
