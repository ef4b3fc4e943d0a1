#pragma once

#include "base/Namespaces.h"
#include "engine/render/materials/Material.h"
#include "engine/render/scene/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Halberd {

/// Feeds an analog glitch shader its strengths, on a copy of the graphic's material.
class AnalogGlitchComponent final : public Component
{
    DECLARE_TYPE(AnalogGlitchComponent, Component);

public:
    static constexpr char GLITCH_TEX[] = "_GlitchTex";
    static constexpr char GLITCH_STRENGTH_X[] = "_GlitchStrengthX";
    static constexpr char GLITCH_STRENGTH_Y[] = "_GlitchStrengthY";
    static constexpr char CHROMA_STRENGTH[] = "_ChromaStrength";
    static constexpr char SHADER_NAME[] = "Brindle/UI/AnalogGlitch";

    static void Describe(TypeBuilder<AnalogGlitchComponent>& type);

private:
    void OnStart() override;
    void OnUpdate() override { SetValues(); }
    void OnEnable() override;
    void OnDisable() override;
    /// Only a material of the glitch shader is written to.
    void SetValues();

    Vector2 _glitchMapTiling{1, 1};
    Vector2 _glitchMapOffset;
    float _glitchStrengthX = 0.1f;
    float _glitchStrengthY = 0.1f;
    float _chromaStrength = 0;
    Ref<Material> _material;
    Handle<Graphic> _graphic;
};

/// Writes values that animations move into a private copy of a graphic's glitch material, late in every frame.
class GlitchMaterialAnimator final : public Component
{
    DECLARE_TYPE(GlitchMaterialAnimator, Component);

public:
    static void Describe(TypeBuilder<GlitchMaterialAnimator>& type);

    const Ref<Material>& MaterialInstance() const { return _materialInstance; }

    float TrueColor = 0;
    float TextSwitch = 0;
    float GlitchSpeed = 0;
    float CromaticPower = 0;
    float Pixelate = 0;
    float DeSaturation = 0;
    float MapInfluencePower = 0;
    Color Tint = Color::WHITE;
    Vector4 Mask;
    Vector4 ColumnsRowsFlipbook;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Handle<Graphic> _target;
    Ref<Material> _overrideMaterial;
    Ref<Material> _materialInstance;
};

/// Makes a renderer's texture jitter: its offset jumps twelve times a second, on the material it shares.
class RandomUVWarpingBehaviour final : public Component
{
    DECLARE_TYPE(RandomUVWarpingBehaviour, Component);

public:
    static void Describe(TypeBuilder<RandomUVWarpingBehaviour>& type);

private:
    void OnUpdate() override;

    Handle<Renderer> _renderer;
    Vector2 _offset;
    float _elapsedTime = 0;
};

} // namespace Halberd
