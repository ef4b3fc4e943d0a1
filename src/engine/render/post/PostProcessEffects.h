#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "base/types/Type.h"

namespace Engine {

/// The settings of one effect in a profile. Those of a new effect change nothing in the picture.
class PostProcessEffect : public Object
{
    DECLARE_TYPE(PostProcessEffect, Object);

public:
    static void Describe(TypeBuilder<PostProcessEffect>& type);

    /// An inactive effect leaves the matter to the volumes beneath.
    bool active = true;
    /// A disabled effect fades out that of the volumes beneath.
    bool enabled = true;
};

/// Bright things glow.
class Bloom final : public PostProcessEffect
{
    DECLARE_TYPE(Bloom, PostProcessEffect);

public:
    static void Describe(TypeBuilder<Bloom>& type);
    void BlendTowards(const Bloom& other, float weight);

    /// 1 adds as much light again.
    float intensity = 0.0f;
    /// The brightness, 0..1, at which the glow begins.
    float threshold = 0.8f;
    Color color = Color::WHITE;
};

/// Red and blue part towards the edges.
class ChromaticAberration final : public PostProcessEffect
{
    DECLARE_TYPE(ChromaticAberration, PostProcessEffect);

public:
    static void Describe(TypeBuilder<ChromaticAberration>& type);
    void BlendTowards(const ChromaticAberration& other, float weight);

    /// 0..1.
    float intensity = 0.0f;
};

/// The corners darken.
class Vignette final : public PostProcessEffect
{
    DECLARE_TYPE(Vignette, PostProcessEffect);

public:
    static void Describe(TypeBuilder<Vignette>& type);
    void BlendTowards(const Vignette& other, float weight);

    /// At 1 the very corners are of `color`.
    float intensity = 0.0f;
    Color color = Color::BLACK;
};

class ColorGrading final : public PostProcessEffect
{
    DECLARE_TYPE(ColorGrading, PostProcessEffect);

public:
    static void Describe(TypeBuilder<ColorGrading>& type);
    void BlendTowards(const ColorGrading& other, float weight);

    /// The whole grading, as an affine map of red, green and blue.
    Matrix4 ToMatrix() const;

    /// In stops: 1 doubles the light.
    float postExposure = 0.0f;
    // These four run from -100 to 100.
    float saturation = 0.0f;
    float contrast = 0.0f;
    /// From blue to orange.
    float temperature = 0.0f;
    /// From green to magenta.
    float tint = 0.0f;
    /// The per cent of the red that stays red.
    float mixerRedOutRedIn = 100.0f;
    Color colorFilter = Color::WHITE;
};

} // namespace Engine
