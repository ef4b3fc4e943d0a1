/*
 * Blends the settings of the volumes that this layer sees, then draws the picture through one
 * finishing material. PrepareEffect stores the blend and tells whether it would alter anything;
 * OnRenderImage reads that stored blend, so it must come afterwards. When there is bloom,
 * DrawBloom first makes a smaller glow texture, which the finishing pass takes as an input.
 */
#include "engine/render/post/PostProcessLayer.h"

#include "base/object/Global.h"
#include "engine/render/Blit.h"
#include "engine/render/pipeline/EngineMaterials.h"
#include "engine/render/pipeline/Scratch.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/textures/RenderTexture.h"

namespace Engine {

namespace {

// The passes of Engine/Bloom.
constexpr int BRIGHT_PASS = 0;
constexpr int SHRINK_PASS = 1;
constexpr int SPREAD_PASS = 2;

// The levels are a quarter, an eighth and a sixteenth of the source on each side.
constexpr int FIRST_BLOOM_DIVISOR = 4;
constexpr int BLOOM_LEVELS = 3;

// Each active effect pulls the result towards itself, so later volumes override earlier ones:
// intensity 1 at weight 1, then 0 at weight 0.5, leaves 0.5. A disabled effect pulls towards the
// defaults. Every volume must have a profile.
template <class Effect>
Effect Blend(const std::vector<PostProcessVolume*>& volumes)
{
    Effect blend;
    for (const PostProcessVolume* volume : volumes) {
        const Effect* effect = volume->sharedProfile->Find<Effect>();
        if (effect && effect->active) {
            blend.BlendTowards(effect->enabled ? *effect : Effect(), volume->weight);
        }
    }
    return blend;
}

} // namespace

void PostProcessLayer::Describe(TypeBuilder<PostProcessLayer>& type)
{
    type.Field("volumeLayers", &PostProcessLayer::volumeLayers);
    type.Field("antialiasing", &PostProcessLayer::antialiasing);
}

bool PostProcessLayer::PrepareEffect()
{
    const Scratch<std::vector<PostProcessVolume*>> volumes;
    PostProcessVolume::CollectAll(*volumes);
    std::erase_if(*volumes, [this](const PostProcessVolume* volume) {
        return !volume->sharedProfile || !volumeLayers.Contains(volume->Owner().layer);
    });
    _bloom = Blend<Bloom>(*volumes);
    _aberration = Blend<ChromaticAberration>(*volumes);
    _vignette = Blend<Vignette>(*volumes);
    _grading = Blend<ColorGrading>(*volumes);

    // Gradings are compared as matrices, so fields that cancel out count as no change.
    return antialiasing != Antialiasing::NONE || _bloom.intensity > 0.0f || _aberration.intensity > 0.0f ||
           _vignette.intensity > 0.0f || _grading.ToMatrix() != ColorGrading().ToMatrix();
}

void PostProcessLayer::OnRenderImage(RenderTexture& source, RenderTexture& destination)
{
    // A copy, so that the keywords set here do not stay on the shared material.
    const Ref<Material> finish = Global<EngineMaterials>().finish->Copy();
    if (antialiasing == Antialiasing::FAST_APPROXIMATE) {
        finish->EnableKeyword("ANTIALIASING");
    }
    if (_aberration.intensity > 0.0f) {
        finish->EnableKeyword("ABERRATION");
        finish->SetFloat("_Aberration", _aberration.intensity);
    }
    if (_bloom.intensity > 0.0f) {
        finish->EnableKeyword("BLOOM");
        finish->SetTexture("_BloomTex", DrawBloom(source));
        finish->SetColor("_BloomColor", _bloom.color * _bloom.intensity);
    }
    finish->SetColor("_Vignette", _vignette.color.WithAlpha(Math::Clamp01(_vignette.intensity)));
    finish->SetMatrix("_Grading", _grading.ToMatrix());
    Blit(source, destination, *finish);
}

Ref<RenderTexture> PostProcessLayer::DrawBloom(RenderTexture& source) const
{
    Material& material = *Global<EngineMaterials>().bloom;
    // The material is shared, so the threshold is set anew before each use.
    material.SetFloat("_Threshold", _bloom.threshold);

    Ref<RenderTexture> levels[BLOOM_LEVELS];
    for (int level = 0; level < BLOOM_LEVELS; ++level) {
        levels[level] = RenderTexture::Temporary(source.Size() / (FIRST_BLOOM_DIVISOR << level));
        Blit(level == 0 ? source : *levels[level - 1], *levels[level], material,
             level == 0 ? BRIGHT_PASS : SHRINK_PASS);
    }
    // Goes back up from the smallest level, so the glow ends in the largest, which is returned.
    for (int level = BLOOM_LEVELS - 1; level > 0; --level) {
        Blit(*levels[level], *levels[level - 1], material, SPREAD_PASS);
    }
    return levels[0];
}

} // namespace Engine
