/*
 * Plays short bursts of a shader effect on a graphic, through a material of its own that OnStart
 * installs. OnUpdate drives the cycle: AdvanceBurst waits, calls SetOn, feeds the curve to the
 * shader, then calls SetOff. One timer, _elapsedTime, measures both the wait and the burst, which
 * is why SetOn and SetOff each set it back to 0.
 */
#include "game/kit/effects/UIChromaticBehaviour.h"

#include "base/types/MathCodecs.h"
#include "engine/loop/Time.h"
#include "game/kit/effects/NumberedMaterialCopy.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

namespace {

// The numbers by which materials name blend factors.
constexpr float BLEND_ONE = 1;
constexpr float BLEND_SOURCE_ALPHA = 5;

} // namespace

void UIChromaticBehaviour::Describe(TypeBuilder<UIChromaticBehaviour>& type)
{
    type.Field("graphic", &Self::_graphic).Required();
    type.Field("aberrationNoiseTex", &Self::_aberrationNoiseTex);
    type.Field("aberrationNoiseIntensity", &Self::_aberrationNoiseIntensity);
    type.Field("aberrationNoiseTexScale", &Self::_aberrationNoiseTexScale);
    type.Field("aberrationIntensityCurve", &Self::_aberrationIntensityCurve);
    type.Field("frequency", &Self::_frequency);
    type.Field("coloredSprite", &Self::_coloredSprite);
    type.Field("isEffectEnabled", &Self::isEffectEnabled);
    type.Method("SetOn", &Self::SetOn);
    type.Method("SetOff", &Self::SetOff);
}

void UIChromaticBehaviour::OnStart()
{
    // The graphic gets a copy because the keywords and floats set here would otherwise change
    // everything else that draws with the same material.
    _material = NumberedMaterialCopy<Self>(_graphic->GetMaterial());
    _graphic->SetMaterial(_material);

    _material->SetFloat(ShaderModel::chromaticAberrationNoiseIntensity, _aberrationNoiseIntensity);
    _material->SetVector(ShaderModel::chromaticAberrationNoiseTexScale, {_aberrationNoiseTexScale, 0, 0});
    _material->SetTexture(ShaderModel::chromaticAberrationNoiseTex, _aberrationNoiseTex);
    if (_coloredSprite) {
        _material->EnableKeyword(ShaderModel::CHROMATIC_ABERRATION_FX_COLOR_KEYWORD);
    } else {
        _material->DisableKeyword(ShaderModel::CHROMATIC_ABERRATION_FX_COLOR_KEYWORD);
    }
    _material->SetFloat(ShaderModel::SRC_BLEND, BLEND_SOURCE_ALPHA);
}

void UIChromaticBehaviour::OnUpdate()
{
    if (isEffectEnabled) {
        AdvanceBurst();
    }
    // The timer also runs while isEffectEnabled is false, so after a long wait a burst is due on
    // the first frame that it is true again.
    _elapsedTime += Time::Delta();
}

// With a frequency of 3 and a curve that ends at 0.5, a burst starts about every 3.5 seconds,
// since the wait is counted from the end of the burst before.
void UIChromaticBehaviour::AdvanceBurst()
{
    if (!_isPlaying && _frequency > 0) {
        if (_elapsedTime >= _frequency) {
            SetOn();
        }
    } else if (_elapsedTime >= _aberrationIntensityCurve.EndTime()) {
        SetOff();
    } else {
        _material->SetFloat(ShaderModel::chromaticAberrationIntensity,
                            _aberrationIntensityCurve.Evaluate(_elapsedTime));
    }
}

void UIChromaticBehaviour::SetOn()
{
    _elapsedTime = 0;
    _isPlaying = true;
    // There is no material before OnStart, and content can call this by name earlier.
    if (!_material) {
        return;
    }
    _material->EnableKeyword(ShaderModel::CHROMATIC_ABERRATION_FX_KEYWORD);
    // Only the uncoloured variant changes the source blend factor for the burst; SetOff restores
    // it for both.
    if (!_coloredSprite) {
        _material->SetFloat(ShaderModel::SRC_BLEND, BLEND_ONE);
    }
}

void UIChromaticBehaviour::SetOff()
{
    _elapsedTime = 0;
    _isPlaying = false;
    if (_material) {
        _material->DisableKeyword(ShaderModel::CHROMATIC_ABERRATION_FX_KEYWORD);
        _material->SetFloat(ShaderModel::SRC_BLEND, BLEND_SOURCE_ALPHA);
    }
}

} // namespace Halberd
