/*
 * Drives float and colour properties of a material from the tween's value. OnCreate remembers the
 * material in use and installs the one to animate, SpecificUpdate writes the configured properties
 * into it, and OnDestroy puts the original back. Whether _renderer is set decides throughout which
 * of the two targets gets the material.
 */
#include "game/ui/motion/tweens/ShaderValuesTween.h"

#include "engine/render/scene/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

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

void ShaderValuesTween::SpecificUpdate(float value)
{
    if (!_animatedMaterial || _settings.empty()) {
        return;
    }

    // Another component may have replaced it.
    SetMaterial(_animatedMaterial);
    for (const ValueSettings& settings : _settings) {
        SetValue(settings, value);
    }
}

void ShaderValuesTween::OnCreate()
{
    _originalMaterial = _renderer ? &_renderer->OwnMaterial() : &_graphic->GetMaterial();
    if (_overrideMaterial) {
        _animatedMaterial = _overrideMaterial->Copy();
    } else {
        // A renderer's OwnMaterial is animated in place, so both references are then the same. A
        // graphic's material is copied first.
        _animatedMaterial = _renderer ? _originalMaterial : _originalMaterial->Copy();
    }
    SetMaterial(_animatedMaterial);
}

void ShaderValuesTween::OnDestroy()
{
    // They are equal when the renderer's own material was animated, which leaves nothing to put
    // back.
    if (_animatedMaterial != _originalMaterial) {
        SetMaterial(_originalMaterial);
    }
}

void ShaderValuesTween::SetMaterial(Ref<Material> material)
{
    if (_renderer) {
        _renderer->sharedMaterial = std::move(material);
    } else if (_graphic) {
        _graphic->SetMaterial(std::move(material));
    }
}

void ShaderValuesTween::SetValue(const ValueSettings& settings, float value)
{
    // With the default curve 0.25 stays 0.25: a float property gets 0.25, a colour lies a quarter
    // of the way to endColor. A curve value of 1.2 goes past endColor, as the blend is unclamped.
    const float factor = settings.curve.Evaluate(value);
    if (settings.type == ShaderPropertyType::Color) {
        _animatedMaterial->SetColor(settings.propertyName,
                                    Math::LerpUnclamped(settings.startColor, settings.endColor, factor));
    } else {
        _animatedMaterial->SetFloat(settings.propertyName, factor);
    }
}

} // namespace Halberd
