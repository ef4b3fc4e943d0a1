#pragma once

#include "engine/render/post/PostProcessEffects.h"
#include "engine/render/scene/Camera.h"

namespace Engine {

enum class Antialiasing
{
    NONE,
    FAST_APPROXIMATE
};
ENUM_NAMES(Antialiasing, NONE, FAST_APPROXIMATE)

/// Gives its camera's picture the blend of the volumes' profiles. Alpha is kept.
class PostProcessLayer final : public ImageEffect
{
    DECLARE_TYPE(PostProcessLayer, ImageEffect);

public:
    static void Describe(TypeBuilder<PostProcessLayer>& type);

    bool PrepareEffect() override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

    LayerMask volumeLayers = LayerMask::EVERYTHING;
    Antialiasing antialiasing = Antialiasing::NONE;

private:
    Ref<RenderTexture> DrawBloom(RenderTexture& source) const;

    // The blend in force.
    Bloom _bloom;
    ChromaticAberration _aberration;
    Vignette _vignette;
    ColorGrading _grading;
};

} // namespace Engine
