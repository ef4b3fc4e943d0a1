#pragma once

#include "base/math/Color.h"
#include "game/ui/motion/AbstractMotionTween.h"

namespace Engine {
class Graphic;
class Material;
class Renderer;
} // namespace Engine

namespace Halberd {

enum class ShaderPropertyType
{
    Float,
    Color
};
ENUM_NAMES(ShaderPropertyType, Float, Color)

/// Animates properties of a renderer's or a graphic's material, in a copy that nothing else draws with.
class ShaderValuesTween final : public AbstractMotionTween
{
    DECLARE_TYPE(ShaderValuesTween, AbstractMotionTween);

public:
    struct ValueSettings
    {
        static void Describe(TypeBuilder<ValueSettings>& type);

        std::string propertyName;
        ShaderPropertyType type = ShaderPropertyType::Float;
        Color startColor;
        Color endColor;

        /// In place of the tween's own. For a float its values are the property's.
        Curve curve = Curve::Linear(0, 0, 1, 1);
    };

    static void Describe(TypeBuilder<ShaderValuesTween>& type);

    void SpecificUpdate(float value) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetMaterial(Ref<Material> material);
    void SetValue(const ValueSettings& settings, float value);

    /// The renderer counts when both are set.
    Handle<Renderer> _renderer;
    Handle<Graphic> _graphic;
    Ref<Material> _overrideMaterial;
    std::vector<ValueSettings> _settings;
    Ref<Material> _originalMaterial;
    Ref<Material> _animatedMaterial;
};

} // namespace Halberd
