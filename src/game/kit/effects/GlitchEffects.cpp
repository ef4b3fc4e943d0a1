/*
 * Three separate components that push values into glitch materials. AnalogGlitchComponent and
 * GlitchMaterialAnimator make a copy of a material in OnStart, put it on the graphic and write
 * their fields to it as frames pass, so that other users of the source keep their look.
 * RandomUVWarpingBehaviour makes no copy and moves the texture offset of its renderer's shared
 * material at intervals.
 */
#include "game/kit/effects/GlitchEffects.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/types/MathCodecs.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Shader.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

namespace {

/// The jitter's offset jumps this many times a second.
constexpr float WARP_INTERVAL = 1.0f / 12;
// The vertical offset stays within 0.01 of the middle, while the horizontal one ranges over the
// whole texture.
constexpr float WARP_MIN_Y = 0.49f;
constexpr float WARP_MAX_Y = 0.51f;

} // namespace

void AnalogGlitchComponent::Describe(TypeBuilder<AnalogGlitchComponent>& type)
{
    type.Field("glitchMapTiling", &Self::_glitchMapTiling);
    type.Field("glitchMapOffset", &Self::_glitchMapOffset);
    type.Field("glitchStrengthX", &Self::_glitchStrengthX);
    type.Field("glitchStrengthY", &Self::_glitchStrengthY);
    type.Field("chromaStrength", &Self::_chromaStrength);
}

/// The copy keeps the name, so that the graphic's material still reads as the authored one.
void AnalogGlitchComponent::OnStart()
{
    _graphic = GetComponent<Graphic>();
    // Without an own material no copy is made and _material stays null, which OnEnable and
    // SetValues check.
    if (_graphic && _graphic->OwnMaterial()) {
        const Material& source = *_graphic->OwnMaterial();
        _material = source.Copy();
        _material->name = source.name;
        _graphic->SetMaterial(_material);
    }
    SetValues();
}

void AnalogGlitchComponent::OnEnable()
{
    // Puts back the copy that OnDisable took off; before OnStart there is none yet.
    if (_material && _graphic) {
        _graphic->SetMaterial(_material);
    }
}

void AnalogGlitchComponent::OnDisable()
{
    if (_graphic) {
        // The graphic lets go of the copy, but _material still holds it, with its values, for the
        // next OnEnable.
        _graphic->SetMaterial(nullptr);
    }
}

void AnalogGlitchComponent::SetValues()
{
    if (!_material || !_material->shader || _material->shader->name != SHADER_NAME) {
        return;
    }
    _material->SetTextureScale(GLITCH_TEX, _glitchMapTiling);
    _material->SetTextureOffset(GLITCH_TEX, _glitchMapOffset);
    _material->SetFloat(GLITCH_STRENGTH_X, _glitchStrengthX);
    _material->SetFloat(GLITCH_STRENGTH_Y, _glitchStrengthY);
    _material->SetFloat(CHROMA_STRENGTH, _chromaStrength);
}

void GlitchMaterialAnimator::Describe(TypeBuilder<GlitchMaterialAnimator>& type)
{
    type.Field("TrueColor", &Self::TrueColor);
    type.Field("TextSwitch", &Self::TextSwitch);
    type.Field("GlitchSpeed", &Self::GlitchSpeed);
    type.Field("CromaticPower", &Self::CromaticPower);
    type.Field("Pixelate", &Self::Pixelate);
    type.Field("DeSaturation", &Self::DeSaturation);
    type.Field("MapInfluencePower", &Self::MapInfluencePower);
    type.Field("Tint", &Self::Tint);
    type.Field("Mask", &Self::Mask);
    type.Field("ColumnsRowsFlipbook", &Self::ColumnsRowsFlipbook);
    type.Field("target", &Self::_target);
    type.Field("overrideMaterial", &Self::_overrideMaterial);
}

void GlitchMaterialAnimator::OnStart()
{
    if (!_target) {
        _target = GetComponent<Graphic>();
    }
    if (!_target) {
        return;
    }
    const Material& targetMaterial = _target->GetMaterial();
    // The override, when set, is what gets copied, but the instance still takes the name of the
    // material it replaces.
    _materialInstance = _overrideMaterial ? _overrideMaterial->Copy() : targetMaterial.Copy();
    _materialInstance->name = targetMaterial.name;
    _target->SetMaterial(_materialInstance);
}

void GlitchMaterialAnimator::OnLateUpdate()
{
    if (!_materialInstance) {
        return;
    }
    Material& material = *_materialInstance;
    // The strings are the shader's property names and must be kept as spelt, even where a field is
    // named differently, as Mask is.
    material.SetFloat("_GlitchSpeed", GlitchSpeed);
    material.SetFloat("_CromaticPower", CromaticPower);
    material.SetVector("_MaskTopBottomnLeftRight", Mask);
    material.SetVector("_ColumnsRowsFlipbook", ColumnsRowsFlipbook);
    material.SetFloat("_Pixelate", Pixelate);
    material.SetFloat("_DeSaturation", DeSaturation);
    material.SetFloat("_MapInfluencePower", MapInfluencePower);
    material.SetColor(ShaderModel::color, Tint);
    material.SetFloat("_TextSwitch", TextSwitch);
    material.SetFloat("_TrueColor", TrueColor);
}

void RandomUVWarpingBehaviour::Describe(TypeBuilder<RandomUVWarpingBehaviour>& type)
{
    type.Field("renderer", &Self::_renderer).Required();
}

void RandomUVWarpingBehaviour::OnUpdate()
{
    // The frame that finds the interval reached jumps and adds no time: at 0.02 seconds a frame,
    // five frames add up to 0.1, past 1/12, and the sixth jumps.
    if (_elapsedTime < WARP_INTERVAL) {
        _elapsedTime += Time::Delta();
        return;
    }
    Random& random = Global<Random>();
    _offset = {random.Range(0.0f, 1.0f), random.Range(WARP_MIN_Y, WARP_MAX_Y)};
    // Written to the shared material, so whatever else draws with it jitters too.
    if (_renderer && _renderer->sharedMaterial) {
        _renderer->sharedMaterial->SetTextureOffset(ShaderModel::mainTex, _offset);
    }
    _elapsedTime = 0;
}

} // namespace Halberd
