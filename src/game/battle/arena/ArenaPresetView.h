#pragma once

#include "base/math/Color.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Halberd {

class RenderConfig;

/// A storable copy of one light probe: coefficient c of colour channel k is at k * 9 + c.
struct SphericalHarmonicsSerialized
{
    static constexpr int COEFFICIENT_COUNT = 27;

    static void Describe(TypeBuilder<SphericalHarmonicsSerialized>& type);

    std::vector<float> coefficients = std::vector<float>(COEFFICIENT_COUNT);
};

/// The root of an arena preset's scene: the light maps, light probes and render settings of one lighting of an arena.
/// Loading it adds its light maps to those already installed, so several presets of an arena can share one set of
/// renderers, each renderer's index being shifted by `lightMapOffset`.
class ArenaPresetView final : public Component
{
    DECLARE_TYPE(ArenaPresetView, Component);

public:
    static void Describe(TypeBuilder<ArenaPresetView>& type);

    /// Installs the preset's light maps and probes, then applies its render settings: those in force at its first load,
    /// captured then.
    void Load();

    static std::vector<SphericalHarmonicsSerialized> SerializeLightProbes(std::span<const SphericalHarmonics> probes);
    static std::vector<SphericalHarmonics> DeserializeLightProbes(std::span<const SphericalHarmonicsSerialized> stored);

    /// From the active scene's render settings into the fields, and back.
    void SaveRenderSettings();
    void LoadRenderSettings() const;

    Ref<Halberd::RenderConfig> renderConfig;
    std::vector<Ref<Texture>> lightMapColors;
    std::vector<SphericalHarmonicsSerialized> lightProbes;
    /// The place of the preset's first light map among those installed, as the last load found it.
    int lightMapOffset = 0;

    bool renderSettingsInitialized = false;

    // The captured render settings. Their first values only last until the first load.
    float haloStrength = 1;
    int defaultReflectionResolution = 0;
    ReflectionMode defaultReflectionMode = ReflectionMode::SKY;
    int reflectionBounces = 0;
    float reflectionIntensity = 1;
    Ref<Texture> customReflection;
    SphericalHarmonics ambientProbe{};
    Ref<Material> skybox;
    Color subtractiveShadowColor = Color::BLACK;
    float flareStrength = 1;
    Color ambientLight = Color::BLACK;
    Color ambientGroundColor = Color::BLACK;
    Color ambientEquatorColor = Color::BLACK;
    Color ambientSkyColor = Color::BLACK;
    AmbientMode ambientMode = AmbientMode::FLAT;
    float fogDensity = 1;
    Color fogColor = Color::BLACK;
    FogMode fogMode = FogMode::LINEAR;
    float fogEndDistance = 1000;
    float fogStartDistance = 0;
    bool fog = false;
    float ambientIntensity = 1;

private:
    void LoadLightMaps();
};

} // namespace Halberd
