#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

class Material;
class Texture;

/// Light from all round: coefficient c of channel k is at k * 9 + c.
using SphericalHarmonics = std::array<float, 27>;

enum class FogMode
{
    LINEAR = 1,
    EXPONENTIAL = 2,
    EXPONENTIAL_SQUARED = 3
};
ENUM_NAMES(FogMode, LINEAR, EXPONENTIAL, EXPONENTIAL_SQUARED)

enum class AmbientMode
{
    /// From the sky, equator and ground colours.
    GRADIENT = 1,
    /// `ambientLight` from every side.
    FLAT = 3,
};
ENUM_NAMES(AmbientMode, GRADIENT, FLAT)

enum class ReflectionMode
{
    SKY,
    CUSTOM
};
ENUM_NAMES(ReflectionMode, SKY, CUSTOM)

/// The air of a scene: ambient light, fog and sky.
struct RenderSettings
{
    static void Describe(TypeBuilder<RenderSettings>& type);

    /// Those of the active scene, which all cameras draw with. Changes stay with that scene.
    static RenderSettings& Current();

    AmbientMode ambientMode = AmbientMode::FLAT;
    Color ambientLight{0.4f, 0.42f, 0.46f};
    Color ambientSkyColor{0.45f, 0.5f, 0.58f};
    Color ambientEquatorColor{0.36f, 0.38f, 0.42f};
    Color ambientGroundColor{0.2f, 0.2f, 0.22f};
    float ambientIntensity = 1.0f;
    /// The share of the sun's light, by channel, that is left in a shadow.
    Color subtractiveShadowColor = Color::BLACK;

    bool fog = false;
    FogMode fogMode = FogMode::LINEAR;
    Color fogColor = Color::GRAY;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float fogDensity = 0.01f;

    Ref<Material> skybox;

    // Kept and handed back for those who store a scene's lighting. No shader reads them.
    SphericalHarmonics ambientProbe{};
    ReflectionMode defaultReflectionMode = ReflectionMode::SKY;
    int defaultReflectionResolution = 128;
    int reflectionBounces = 1;
    float reflectionIntensity = 1.0f;
    Ref<Texture> customReflection;
    float haloStrength = 1.0f;
    float flareStrength = 1.0f;
};

/// Gives its scene render settings other than the plain ones. Put it on an object that starts out active.
class SceneLighting final : public Component
{
    DECLARE_TYPE(SceneLighting, Component);

public:
    static void Describe(TypeBuilder<SceneLighting>& type);

private:
    void OnCreate() override;

    RenderSettings _settings;
};

/// The light maps and probes that are installed, as Global<BakedLighting>(). All light is worked out as it is drawn,
/// so these are only kept.
struct BakedLighting
{
    std::vector<Ref<Texture>> lightMaps;
    std::vector<SphericalHarmonics> probes;
    bool areLightMapsDirectional = false;
};

} // namespace Engine
