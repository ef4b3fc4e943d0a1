#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"
#include "engine/assets/Asset.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/textures/Texture.h"

namespace Halberd {

/// The shadows and the values that all shaders share.
class VisualConfig : public Asset
{
    DECLARE_TYPE(VisualConfig, Asset);

public:
    static void Describe(TypeBuilder<VisualConfig>& type);

    ShadowProjection shadowProjection = ShadowProjection::STABLE_FIT;
    float shadowDistance = 50;
    float emissivePower = 1;
    float smoothnessAdd = 0;
    float windSpeed = 3;
    Ref<Texture> windDistortion;
};

/// Also replaces the active scene's ambient light, fog and sky.
class VisualConfigFull final : public VisualConfig
{
    DECLARE_TYPE(VisualConfigFull, VisualConfig);

public:
    static void Describe(TypeBuilder<VisualConfigFull>& type);

    Color ambientColor = Color::BLACK;
    /// Without one the sky stays as it is.
    Ref<Material> skybox;
    Color realtimeShadowColor = Color::GRAY;
    bool fogEnabled = false;
    Color fogColor = Color::GRAY;
    float fogStartDist = 0;
    float fogEndDist = 50;
};

/// The look of one application state.
class RenderConfig final : public Asset
{
    DECLARE_TYPE(RenderConfig, Asset);

public:
    static constexpr char BATTLE_CINEMATIC[] = "BATTLE_CINEMATIC";

    static void Describe(TypeBuilder<RenderConfig>& type);

    /// A name that StateUtils knows, or BATTLE_CINEMATIC.
    std::string state;
    Ref<PostProcessProfile> postProcessingProfile;
    Ref<VisualConfig> visualSetting;
};

class RenderConfigsMaster final : public Asset
{
    DECLARE_TYPE(RenderConfigsMaster, Asset);

public:
    static void Describe(TypeBuilder<RenderConfigsMaster>& type);

    std::vector<Ref<RenderConfig>> settings;
};

} // namespace Halberd
