#pragma once

#include "base/math/Color.h"
#include "game/kit/motion/AbstractMotionTween.h"

namespace Engine {
class Graphic;
class Material;
class Renderer;
} // namespace Engine

namespace Halberd {

class MaterialProvider;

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

    /// For the renderer if there is one, else for the graphic. Throws when neither is set.
    Ref<MaterialProvider> GetMaterialProvider() const;
    /// Draws with the animated copy again if another component has replaced it.
    void CheckMaterial();
    void SetValue(size_t index, float value);
    void SpecificUpdate(float value) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// The renderer counts when both are set.
    Handle<Renderer> _renderer;
    Handle<Graphic> _graphic;
    Ref<Material> _overrideMaterial;
    std::vector<ValueSettings> _settings;
    Ref<MaterialProvider> _materialProvider;
    Ref<Material> _originalMaterial;
    Ref<Material> _animatedMaterial;
};

} // namespace Halberd
