/*
 * Animates shader properties by writing to one material that the tween holds. OnCreate finds the
 * provider, remembers the original material and installs the animated one. Each update first makes
 * sure that this material is still in use, then applies every setting, and OnDestroy puts the
 * original back where it was replaced.
 */
#include "game/kit/motion/tweens/ShaderValuesTween.h"

#include "base/Error.h"
#include "game/presentation/materials/MaterialProvider.h"

namespace Halberd {

void ShaderValuesTween::ValueSettings::Describe(TypeBuilder<ValueSettings>& type)
{
    type.Field("propertyName", &ValueSettings::propertyName).Required();
    type.Field("type", &ValueSettings::type);
    type.Field("startColor", &ValueSettings::startColor);
    type.Field("endColor", &ValueSettings::endColor);
    type.Field("curve", &ValueSettings::curve);
}

void ShaderValuesTween::Describe(TypeBuilder<ShaderValuesTween>& type)
{
    type.Field("renderer", &Self::_renderer);
    type.Field("graphic", &Self::_graphic);
    type.Field("overrideMaterial", &Self::_overrideMaterial);
    type.Field("settings", &Self::_settings);
}

Ref<MaterialProvider> ShaderValuesTween::GetMaterialProvider() const
{
    if (_renderer) {
        return New<RendererMaterialProvider>(_renderer);
    }
    if (_graphic) {
        return New<GraphicMaterialProvider>(_graphic);
    }
    throw NullError(Owner().Name() + " animates a material, but has neither a renderer nor a graphic");
}

void ShaderValuesTween::CheckMaterial()
{
    // Compares identity, not content: another material with equal values still counts as a
    // replacement.
    if (&_materialProvider->Get() != _animatedMaterial.Get()) {
        _materialProvider->Set(_animatedMaterial);
    }
}

void ShaderValuesTween::SetValue(size_t index, float value)
{
    const ValueSettings& settings = _settings.at(index);
    // For a colour the curve value is a blend factor that may overshoot the two ends. For a float
    // it is written as it stands, so a curve that ends at 3 leaves the property at 3.
    const float factor = settings.curve.Evaluate(value);
    if (settings.type == ShaderPropertyType::Color) {
        _animatedMaterial->SetColor(settings.propertyName,
                                    Math::LerpUnclamped(settings.startColor, settings.endColor, factor));
    } else {
        _animatedMaterial->SetFloat(settings.propertyName, factor);
    }
}

void ShaderValuesTween::SpecificUpdate(float value)
{
    // Before OnCreate there is no material to write to.
    if (!_animatedMaterial || _settings.empty()) {
        return;
    }
    CheckMaterial();
    for (size_t index = 0; index < _settings.size(); ++index) {
        SetValue(index, value);
    }
}

void ShaderValuesTween::OnCreate()
{
    _materialProvider = GetMaterialProvider();
    // Must be read before Set below, or the original could not be restored.
    _originalMaterial = &_materialProvider->Get();
    if (_renderer && !_overrideMaterial) {
        // A renderer's own material is a copy already.
        _animatedMaterial = _originalMaterial;
        return;
    }
    // The copy keeps the animation out of the override or the graphic's material, which others may
    // be using.
    _animatedMaterial = (_overrideMaterial ? _overrideMaterial : _originalMaterial)->Copy();
    _materialProvider->Set(_animatedMaterial);
}

void ShaderValuesTween::OnDestroy()
{
    // There is nothing to put back when the renderer's own material was animated directly.
    if (_animatedMaterial == _originalMaterial || !_materialProvider->CanSetMaterial()) {
        return;
    }
    _materialProvider->Set(_originalMaterial);
    _animatedMaterial = nullptr;
}

} // namespace Halberd
