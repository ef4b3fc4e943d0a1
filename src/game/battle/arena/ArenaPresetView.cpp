/*
 * Installs one lighting preset into two shared places: the global BakedLighting, which holds light
 * maps and probes, and the active scene's RenderSettings. Load is the entry point and may be
 * called repeatedly. Light maps accumulate across presets and are found again on a reload, probes
 * are replaced by each load, and render settings are captured once and written back on later
 * loads. The preset's scene must be active before Load, or another scene's settings are captured.
 */
#include "game/battle/arena/ArenaPresetView.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture.h"
#include "game/data/rendering/RenderConfig.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {

void SphericalHarmonicsSerialized::Describe(TypeBuilder<SphericalHarmonicsSerialized>& type)
{
    type.Field("coefficients", &SphericalHarmonicsSerialized::coefficients);
}

void ArenaPresetView::Describe(TypeBuilder<ArenaPresetView>& type)
{
    type.Field("renderConfig", &Self::renderConfig);
    type.Field("lightMapColors", &Self::lightMapColors);
    type.Field("lightProbes", &Self::lightProbes);
    type.Field("lightMapOffset", &Self::lightMapOffset);
    type.Field("renderSettingsInitialized", &Self::renderSettingsInitialized);
    type.Field("haloStrength", &Self::haloStrength);
    type.Field("defaultReflectionResolution", &Self::defaultReflectionResolution);
    type.Field("defaultReflectionMode", &Self::defaultReflectionMode);
    type.Field("reflectionBounces", &Self::reflectionBounces);
    type.Field("reflectionIntensity", &Self::reflectionIntensity);
    type.Field("customReflection", &Self::customReflection);
    type.Field("skybox", &Self::skybox);
    type.Field("subtractiveShadowColor", &Self::subtractiveShadowColor);
    type.Field("flareStrength", &Self::flareStrength);
    type.Field("ambientLight", &Self::ambientLight);
    type.Field("ambientGroundColor", &Self::ambientGroundColor);
    type.Field("ambientEquatorColor", &Self::ambientEquatorColor);
    type.Field("ambientSkyColor", &Self::ambientSkyColor);
    type.Field("ambientMode", &Self::ambientMode);
    type.Field("fogDensity", &Self::fogDensity);
    type.Field("fogColor", &Self::fogColor);
    type.Field("fogMode", &Self::fogMode);
    type.Field("fogEndDistance", &Self::fogEndDistance);
    type.Field("fogStartDistance", &Self::fogStartDistance);
    type.Field("fog", &Self::fog);
    type.Field("ambientIntensity", &Self::ambientIntensity);
}

// The capturing load applies no settings, because those it reads are already in force; later loads
// put them back over whatever the active scene holds then. LoadLightMaps also sets lightMapOffset,
// which ArenaPresetManagerView needs afterwards for its renderers.
void ArenaPresetView::Load()
{
    LoadLightMaps();
    // A malformed record throws here, when the light maps are already installed.
    Global<BakedLighting>().probes = DeserializeLightProbes(lightProbes);
    if (renderSettingsInitialized) {
        LoadRenderSettings();
        return;
    }
    SaveRenderSettings();
    renderSettingsInitialized = true;
}

// With four light maps installed, a preset of two gets offset 4 and the list grows to six; its
// next load finds its first map at 4 and adds nothing.
void ArenaPresetView::LoadLightMaps()
{
    std::vector<Ref<Texture>>& installed = Global<BakedLighting>().lightMaps;
    if (!lightMapColors.empty()) {
        // The first map stands for the whole set: a preset's maps are appended together and in
        // order, so the others follow it.
        const auto found = std::ranges::find(installed, lightMapColors.front());
        if (found != installed.end()) {
            lightMapOffset = static_cast<int>(found - installed.begin());
            return;
        }
    }
    // A preset without light maps also ends here: it takes the current size as its offset and
    // inserts nothing.
    lightMapOffset = static_cast<int>(installed.size());
    installed.insert(installed.end(), lightMapColors.begin(), lightMapColors.end());
}

// Flattens each probe in its own iteration order, the same order in which DeserializeLightProbes
// copies it back.
std::vector<SphericalHarmonicsSerialized>
ArenaPresetView::SerializeLightProbes(std::span<const SphericalHarmonics> probes)
{
    std::vector<SphericalHarmonicsSerialized> stored;
    stored.reserve(probes.size());
    for (const SphericalHarmonics& probe : probes) {
        stored.push_back({.coefficients = {probe.begin(), probe.end()}});
    }
    return stored;
}

std::vector<SphericalHarmonics>
ArenaPresetView::DeserializeLightProbes(std::span<const SphericalHarmonicsSerialized> stored)
{
    std::vector<SphericalHarmonics> probes;
    probes.reserve(stored.size());
    for (const SphericalHarmonicsSerialized& record : stored) {
        // The copy below writes as many values as the record holds, so a longer record would run
        // past the end of the probe and a shorter one would fill only part of it.
        if (record.coefficients.size() != SphericalHarmonics{}.size()) {
            throw FormatError(
                fmt::format("A light probe has {} coefficients instead of 27", record.coefficients.size()));
        }
        SphericalHarmonics& probe = probes.emplace_back();
        std::ranges::copy(record.coefficients, probe.begin());
    }
    return probes;
}

// Field by field counterpart of LoadRenderSettings: a setting added to one must be added to the
// other. If it were only written back, the second load would replace the scene's value with the
// field's first value.
void ArenaPresetView::SaveRenderSettings()
{
    const RenderSettings& current = RenderSettings::Current();
    haloStrength = current.haloStrength;
    defaultReflectionResolution = current.defaultReflectionResolution;
    defaultReflectionMode = current.defaultReflectionMode;
    reflectionBounces = current.reflectionBounces;
    reflectionIntensity = current.reflectionIntensity;
    customReflection = current.customReflection;
    ambientProbe = current.ambientProbe;
    skybox = current.skybox;
    subtractiveShadowColor = current.subtractiveShadowColor;
    flareStrength = current.flareStrength;
    ambientLight = current.ambientLight;
    ambientGroundColor = current.ambientGroundColor;
    ambientEquatorColor = current.ambientEquatorColor;
    ambientSkyColor = current.ambientSkyColor;
    ambientMode = current.ambientMode;
    fogDensity = current.fogDensity;
    fogColor = current.fogColor;
    fogMode = current.fogMode;
    fogEndDistance = current.fogEndDistance;
    fogStartDistance = current.fogStartDistance;
    fog = current.fog;
    ambientIntensity = current.ambientIntensity;
}

// Called before any capture, it would apply the fields' first values, such as black ambient
// colours and no fog, which is why Load checks renderSettingsInitialized.
void ArenaPresetView::LoadRenderSettings() const
{
    RenderSettings& current = RenderSettings::Current();
    current.haloStrength = haloStrength;
    current.defaultReflectionResolution = defaultReflectionResolution;
    current.defaultReflectionMode = defaultReflectionMode;
    current.reflectionBounces = reflectionBounces;
    current.reflectionIntensity = reflectionIntensity;
    current.customReflection = customReflection;
    current.ambientProbe = ambientProbe;
    current.skybox = skybox;
    current.subtractiveShadowColor = subtractiveShadowColor;
    current.flareStrength = flareStrength;
    current.ambientLight = ambientLight;
    current.ambientGroundColor = ambientGroundColor;
    current.ambientEquatorColor = ambientEquatorColor;
    current.ambientSkyColor = ambientSkyColor;
    current.ambientMode = ambientMode;
    current.fogDensity = fogDensity;
    current.fogColor = fogColor;
    current.fogMode = fogMode;
    current.fogEndDistance = fogEndDistance;
    current.fogStartDistance = fogStartDistance;
    current.fog = fog;
    current.ambientIntensity = ambientIntensity;
}

} // namespace Halberd
