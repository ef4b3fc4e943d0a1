/*
 * Fits post-processing to what the device allows, and lets it be faded and animated while the game
 * runs. One view switches the camera's layer, another swaps a volume's profile for a copy stripped
 * of barred effects, a third passes it the profile of a new configuration, and the last adds
 * animated offsets to the values found in the volume's profile. The last three meet at the volume:
 * the stripped copy has to be in place before the base values are read from it. Handlers bound
 * during setup are unbound in OnDestroy.
 */
#include "game/ui/rendering/PostProcessViews.h"

#include "base/tasks/Waits.h"
#include "base/types/MathCodecs.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/presentation/rendering/RenderSettingsModel.h"

namespace Halberd {

namespace {

/// A fade ends after this many seconds of game time, whatever its curve's length.
constexpr float FADE_DURATION = 1;

// The caller has to name Effect, since nothing in the arguments lets it be deduced. An allowed
// effect stays as the profile has it, and one that the profile lacks is not added.
template <class Effect>
void RemoveUnless(PostProcessProfile& profile, bool isAllowed)
{
    if (!isAllowed) {
        profile.Remove<Effect>();
    }
}

} // namespace

void PostProcessLayerView::Describe(TypeBuilder<PostProcessLayerView>& type)
{
    type.Method("DeviceParamsModelStateChanged", &Self::DeviceParamsModelStateChanged);
}

void PostProcessLayerView::Initialize()
{
    _postProcessLayer = GetComponent<PostProcessLayer>();
    _camera = GetComponent<Camera>();
    _deviceParamsProxyModel = GetModel<DeviceParamsProviderModel>();
    if (!_deviceParamsProxyModel) {
        return;
    }
    _deviceParamsProxyModel->stateChanged.Bind({this, &Self::DeviceParamsModelStateChanged});
    // The handler is called once by hand with the state the model has now, so that options that
    // were READY before the binding still reach the layer and the camera.
    DeviceParamsModelStateChanged(_deviceParamsProxyModel->State());
}

void PostProcessLayerView::OnDestroy()
{
    // Mirrors the early return in Initialize: a view that found no model has bound nothing.
    if (_deviceParamsProxyModel) {
        _deviceParamsProxyModel->stateChanged.Unbind({this, &Self::DeviceParamsModelStateChanged});
    }
}

void PostProcessLayerView::DeviceParamsModelStateChanged(Tessel::ModelState state)
{
    if (state != Tessel::ModelState::READY) {
        return;
    }
    const DeviceParamsProviderModel& options = *_deviceParamsProxyModel;
    // Layer and camera are tested apart, so an object with just one of them still gets that one's
    // options.
    if (_postProcessLayer) {
        _postProcessLayer->SetEnabled(options.generalPostProcess);
        _postProcessLayer->antialiasing = options.antialiasing ? Antialiasing::FAST_APPROXIMATE : Antialiasing::NONE;
    }
    if (_camera) {
        _camera->allowHighDynamicRange = options.hdr;
    }
}

void PostProcessVolumeView::Describe(TypeBuilder<PostProcessVolumeView>& type)
{
    type.Field("fadeInCurve", &Self::_fadeInCurve);
    type.Field("fadeOutCurve", &Self::_fadeOutCurve);
    type.Field("unweightOnEnable", &Self::_unweightOnEnable);
    type.Method("FadeIn", &Self::FadeIn);
    type.Method("FadeOut", &Self::FadeOut);
}

void PostProcessVolumeView::Initialize()
{
    _postProcessVolume = GetComponent<PostProcessVolume>();
    _deviceParamsProxyModel = GetModel<DeviceParamsProviderModel>();
    if (_postProcessVolume) {
        // The profile that the volume came with is trimmed as well, without waiting for a new
        // configuration. If the options switch post-processing off, the volume keeps that profile
        // as it is.
        UpdatePostProcessProfile(_postProcessVolume->sharedProfile);
    }
}

void PostProcessVolumeView::OnEnable()
{
    // Initialize may not have looked the volume up yet when the view is enabled; without this
    // lookup the weight would then not be cleared.
    if (!_postProcessVolume) {
        _postProcessVolume = GetComponent<PostProcessVolume>();
    }
    if (_unweightOnEnable && _postProcessVolume) {
        _postProcessVolume->weight = 0;
    }
}

void PostProcessVolumeView::UpdatePostProcessProfile(const Ref<PostProcessProfile>& profile)
{
    if (!profile || !_deviceParamsProxyModel || !_deviceParamsProxyModel->generalPostProcess) {
        return;
    }
    const DeviceParamsProviderModel& options = *_deviceParamsProxyModel;
    // Effects are removed from a copy, because the profile may be shared: taken from the profile
    // itself, they would be gone for its other users and for a later call that is given the same
    // one.
    _internalProfile = profile->Copy();
    _internalProfile->name = profile->name + "_Copy";

    PostProcessProfile& copy = *_internalProfile;
    RemoveUnless<Vignette>(copy, options.vignette);
    RemoveUnless<Bloom>(copy, options.bloom);
    RemoveUnless<ChromaticAberration>(copy, options.chromaticAberration);
    RemoveUnless<ColorGrading>(copy, options.colorGrading);
    // The engine has no motion blur, ambient occlusion, auto exposure, grain, lens distortion, screen-space
    // reflections or depth of field: a profile cannot hold them, so there is nothing of theirs to remove.

    if (_postProcessVolume) {
        _postProcessVolume->sharedProfile = _internalProfile;
    }
}

void PostProcessVolumeView::FadeIn()
{
    StartFade(_fadeInCurve);
}

void PostProcessVolumeView::FadeOut()
{
    StartFade(_fadeOutCurve);
}

// The coroutine holds the curve by reference across its waits, so the curve must live as long as
// the fade. Both callers pass a field of this view, which meets that.
void PostProcessVolumeView::StartFade(const Curve& curve)
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Without this stop, two fades would write the same weight in every frame.
    StopRoutine(_fade);
    _fade = StartRoutine(Fade(curve));
}

Task<> PostProcessVolumeView::Fade(const Curve& curve)
{
    float elapsed = 0;
    // Time is added before the curve is read, so the last pass can read beyond the end. With
    // frames of 0.4 seconds the curve is read at 0.4, 0.8 and 1.2; the write after the loop then
    // settles the weight at the curve's value for 1.
    while (elapsed < FADE_DURATION) {
        elapsed += Time::Delta();
        if (_postProcessVolume) {
            _postProcessVolume->weight = curve.Evaluate(elapsed);
        }
        co_await NextFrame();
    }
    if (_postProcessVolume) {
        _postProcessVolume->weight = curve.Evaluate(FADE_DURATION);
    }
}

void RenderSettingsView::Describe(TypeBuilder<RenderSettingsView>& type)
{
    type.Method("UpdateRenderConfig", &Self::UpdateRenderConfig);
}

void RenderSettingsView::Initialize()
{
    _postProcessVolume = GetComponent<PostProcessVolume>();
    _postProcessVolumeView = GetComponent<PostProcessVolumeView>();
    _renderSettingsModel = GetModel<RenderSettingsModel>();
    if (!_renderSettingsModel) {
        return;
    }
    _renderSettingsModel->volume = _postProcessVolume;
    _renderSettingsModel->updatingRenderSettings.Bind({this, &Self::UpdateRenderConfig});
}

void RenderSettingsView::OnDestroy()
{
    if (_renderSettingsModel) {
        _renderSettingsModel->updatingRenderSettings.Unbind({this, &Self::UpdateRenderConfig});
    }
}

// Reads the model without a test, so Initialize must have found it; that holds for calls through
// the binding, which is made just in that case.
void RenderSettingsView::UpdateRenderConfig()
{
    const Ref<RenderConfig>& config = _renderSettingsModel->CurrentConfig();
    if (config && _postProcessVolumeView) {
        _postProcessVolumeView->UpdatePostProcessProfile(config->postProcessingProfile);
    }
}

void PostProcessAnimationView::Describe(TypeBuilder<PostProcessAnimationView>& type)
{
    // The offsets alone are exposed as fields. The matching original values are filled by
    // OnProfileChanged and are not for animations to set.
    type.Field("bloomIntensity", &Self::_bloomIntensity);
    type.Field("saturationIntensity", &Self::_saturationIntensity);
    type.Field("chromaticAberrationIntensity", &Self::_chromaticAberrationIntensity);
    type.Field("postExposureIntensity", &Self::_postExposureIntensity);
    type.Field("contrastIntensity", &Self::_contrastIntensity);
    type.Field("temperatureIntensity", &Self::_temperatureIntensity);
    type.Field("tintIntensity", &Self::_tintIntensity);
    type.Field("redIntensity", &Self::_redIntensity);
    type.Method("EnableBloom", &Self::EnableBloom);
    type.Method("EnableChromaticAberration", &Self::EnableChromaticAberration);
}

void PostProcessAnimationView::Initialize()
{
    Base::StartRoutine(*this, BindAtEndOfFrame());
}

Task<> PostProcessAnimationView::BindAtEndOfFrame()
{
    // The volume view may swap in its stripped copy during this same frame. Base values read
    // before that would come from effects that are no longer shown.
    co_await EndOfFrame();
    _renderSettingsModel = GetModel<RenderSettingsModel>();
    _volume = GetComponent<PostProcessVolume>();
    if (_renderSettingsModel) {
        // RenderSettingsView swaps the profile on updatingRenderSettings, whereas this listens to
        // updatedRenderSettings: the base values must be read after the swap.
        _renderSettingsModel->updatedRenderSettings.Bind({this, &Self::OnProfileChanged});
    }
    OnProfileChanged();
}

void PostProcessAnimationView::OnDestroy()
{
    // Still empty if the view goes before the end of its first frame, and then there is no binding
    // to undo.
    if (_renderSettingsModel) {
        _renderSettingsModel->updatedRenderSettings.Unbind({this, &Self::OnProfileChanged});
    }
}

// The base values are whatever the effects hold at this moment, so they must be read before
// OnUpdate has moved those same effects; otherwise the offsets would be counted into the base.
void PostProcessAnimationView::OnProfileChanged()
{
    if (!_volume || !_volume->sharedProfile) {
        return;
    }
    const PostProcessProfile& profile = *_volume->sharedProfile;

    // The result is stored even when it is empty, so OnUpdate stops writing to an effect that the
    // new profile lacks.
    _bloom = profile.Find<Bloom>();
    if (_bloom) {
        _originalBloomIntensity = _bloom->intensity;
    }
    _chromaticAberration = profile.Find<ChromaticAberration>();
    if (_chromaticAberration) {
        _originalChromaticAberrationIntensity = _chromaticAberration->intensity;
    }
    _colorGrading = profile.Find<ColorGrading>();
    if (_colorGrading) {
        _originalSaturationIntensity = _colorGrading->saturation;
        _originalPostExposureIntensity = _colorGrading->postExposure;
        _originalContrastIntensity = _colorGrading->contrast;
        _originalTemperatureIntensity = _colorGrading->temperature;
        _originalTintIntensity = _colorGrading->tint;
        _originalRedIntensity = _colorGrading->mixerRedOutRedIn;
    }
}

void PostProcessAnimationView::EnableBloom(bool enabled)
{
    if (_bloom) {
        _bloom->enabled = enabled;
        _bloom->active = enabled;
    }
}

void PostProcessAnimationView::EnableChromaticAberration(bool enabled)
{
    if (_chromaticAberration) {
        _chromaticAberration->enabled = enabled;
        _chromaticAberration->active = true;
    }
}

// Writes base plus offset instead of adding to the current value, so nothing builds up over the
// frames. With a base of 2 and an offset of 0.5 the bloom stays at 2.5, and an offset of 0 brings
// back 2.
void PostProcessAnimationView::OnUpdate()
{
    if (_bloom) {
        _bloom->intensity = _originalBloomIntensity + _bloomIntensity;
    }
    if (_chromaticAberration) {
        _chromaticAberration->intensity = _originalChromaticAberrationIntensity + _chromaticAberrationIntensity;
    }
    if (_colorGrading) {
        _colorGrading->saturation = _originalSaturationIntensity + _saturationIntensity;
        _colorGrading->postExposure = _originalPostExposureIntensity + _postExposureIntensity;
        _colorGrading->contrast = _originalContrastIntensity + _contrastIntensity;
        _colorGrading->temperature = _originalTemperatureIntensity + _temperatureIntensity;
        _colorGrading->tint = _originalTintIntensity + _tintIntensity;
        _colorGrading->mixerRedOutRedIn = _originalRedIntensity + _redIntensity;
    }
}

} // namespace Halberd
