/*
 * Holds the settings of each post-process effect, describes their fields to the type system, and
 * mixes two sets of them. BlendTowards changes the effect it is called on, so the order of several
 * calls matters, and a field missing there would never leave its starting value. ColorGrading also
 * folds its fields into one matrix.
 */
#include "engine/render/post/PostProcessEffects.h"

#include "base/types/MathCodecs.h"

namespace Engine {

namespace {

constexpr float PER_CENT = 0.01f;
constexpr float DISPLAY_GAMMA = 2.2f;
constexpr float MIDDLE_GRAY = 0.46f;
constexpr Vector3 LUMINANCE_WEIGHTS{0.2126f, 0.7152f, 0.0722f};
// What each channel gains at the upper end of the scale.
constexpr Vector3 WARMEST_SHIFT{0.25f, 0.0f, -0.3f};
constexpr Vector3 PINKEST_SHIFT{0.12f, -0.18f, 0.12f};

// Scales each channel's distance from gray: 0 gives gray, 1 changes nothing, and 0.5 turns pure
// red into about (0.61, 0.11, 0.11). The weights add up to 1, so grays stay as they are.
Matrix4 Saturate(float amount)
{
    Matrix4 matrix;
    for (int channel = 0; channel < Vector3::length(); ++channel) {
        const Vector4 gray(Vector3(LUMINANCE_WEIGHTS[channel]), 0.0f);
        matrix[channel] = gray + (matrix[channel] - gray) * amount;
    }
    return matrix;
}

} // namespace

void PostProcessEffect::Describe(TypeBuilder<PostProcessEffect>& type)
{
    type.Field("active", &PostProcessEffect::active);
    type.Field("enabled", &PostProcessEffect::enabled);
}

void Bloom::Describe(TypeBuilder<Bloom>& type)
{
    type.Field("intensity", &Bloom::intensity);
    type.Field("threshold", &Bloom::threshold);
    type.Field("color", &Bloom::color);
}

void Bloom::BlendTowards(const Bloom& other, float weight)
{
    intensity = Math::Lerp(intensity, other.intensity, weight);
    threshold = Math::Lerp(threshold, other.threshold, weight);
    color = Math::Lerp(color, other.color, weight);
}

void ChromaticAberration::Describe(TypeBuilder<ChromaticAberration>& type)
{
    type.Field("intensity", &ChromaticAberration::intensity);
}

void ChromaticAberration::BlendTowards(const ChromaticAberration& other, float weight)
{
    intensity = Math::Lerp(intensity, other.intensity, weight);
}

void Vignette::Describe(TypeBuilder<Vignette>& type)
{
    type.Field("intensity", &Vignette::intensity);
    type.Field("color", &Vignette::color);
}

void Vignette::BlendTowards(const Vignette& other, float weight)
{
    intensity = Math::Lerp(intensity, other.intensity, weight);
    color = Math::Lerp(color, other.color, weight);
}

void ColorGrading::Describe(TypeBuilder<ColorGrading>& type)
{
    type.Field("postExposure", &ColorGrading::postExposure);
    type.Field("saturation", &ColorGrading::saturation);
    type.Field("contrast", &ColorGrading::contrast);
    type.Field("temperature", &ColorGrading::temperature);
    type.Field("tint", &ColorGrading::tint);
    type.Field("mixerRedOutRedIn", &ColorGrading::mixerRedOutRedIn);
    type.Field("colorFilter", &ColorGrading::colorFilter);
}

void ColorGrading::BlendTowards(const ColorGrading& other, float weight)
{
    postExposure = Math::Lerp(postExposure, other.postExposure, weight);
    saturation = Math::Lerp(saturation, other.saturation, weight);
    contrast = Math::Lerp(contrast, other.contrast, weight);
    temperature = Math::Lerp(temperature, other.temperature, weight);
    tint = Math::Lerp(tint, other.tint, weight);
    mixerRedOutRedIn = Math::Lerp(mixerRedOutRedIn, other.mixerRedOutRedIn, weight);
    colorFilter = Math::Lerp(colorFilter, other.colorFilter, weight);
}

Matrix4 ColorGrading::ToMatrix() const
{
    // A temperature of 100 alone gives gains of (1.25, 1, 0.7).
    const Vector3 balance = Math::ONE + (WARMEST_SHIFT * temperature + PINKEST_SHIFT * tint) * PER_CENT;
    const Vector3 filter(colorFilter.r * mixerRedOutRedIn * PER_CENT, colorFilter.g, colorFilter.b);
    // Dividing the stops by the gamma suits gamma-encoded values: one stop gives a gain of about
    // 1.37, and 1.37 to the power 2.2 is 2.
    const Vector3 gain = balance * filter * std::exp2(postExposure / DISPLAY_GAMMA);

    // At -100 the slope is 0 and everything falls to middle gray; the floor stops lower values
    // from inverting the picture.
    const float slope = std::max(1.0f + contrast * PER_CENT, 0.0f);
    // The offset holds middle gray still: a contrast of 50 gives slope 1.5 and offset -0.23, and
    // 0.46 * 1.5 - 0.23 is 0.46.
    const Matrix4 levels = Math::Compose(Vector3(MIDDLE_GRAY * (1.0f - slope)), Math::IDENTITY, gain * slope);
    // The levels apply first, and the saturation to their result.
    return Saturate(std::max(1.0f + saturation * PER_CENT, 0.0f)) * levels;
}

} // namespace Engine
