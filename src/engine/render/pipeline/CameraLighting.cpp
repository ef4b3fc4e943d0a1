/*
 * Sorts the lights that a camera can see into directional and point lights, and turns them into
 * shader values in two stages. The constructor chooses the lights and draws a shadow map for the
 * brightest directional one. SetViewValues then writes the sun, fill, shadow, ambient and fog
 * values for the whole picture, and SetCallValues picks the point lights that reach one call's
 * box, so it has to run before that call is drawn.
 */
#include "engine/render/pipeline/CameraLighting.h"

#include "base/containers/Lists.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/RenderSettings.h"

namespace Engine {

namespace {

constexpr int MAX_POINT_LIGHTS = 4;
constexpr float SHORTEST_FOG = 0.001f;

constexpr PropertyId SHADOWS = "SHADOWS";
constexpr PropertyId POINT_LIGHTS = "POINT_LIGHTS";
constexpr PropertyId POINT_LIGHT_PLACES = "uPointLightPlaces";
constexpr PropertyId POINT_LIGHT_COLORS = "uPointLightColors";

Vector4 Radiance(const Light& light)
{
    return Vector4(light.color.r, light.color.g, light.color.b, 0.0f) * light.intensity;
}

void SetDirectionalLight(PropertyBlock& values, PropertyId name, const Light& light)
{
    values.SetVector(name.WithSuffix("Direction"), {-light.GetTransform().Forward(), 0.0f});
    values.SetVector(name.WithSuffix("Color"), Radiance(light));
}

void SetAmbient(PropertyBlock& values, const RenderSettings& settings)
{
    const auto set = [&](PropertyId id, Color gradientColor) {
        // Flat mode gives sky, equator and ground the same colour, so shaders need no separate
        // case for it.
        const Color color = settings.ambientMode == AmbientMode::FLAT ? settings.ambientLight : gradientColor;
        values.SetColor(id, color * settings.ambientIntensity);
    };
    set("uAmbientSky", settings.ambientSkyColor);
    set("uAmbientEquator", settings.ambientEquatorColor);
    set("uAmbientGround", settings.ambientGroundColor);
}

/// Shaders take a thickness of `depth * x + y` from "uFog". For linear fog that is its share of the colour.
void SetFog(Painter& painter, const RenderSettings& settings)
{
    if (!settings.fog) {
        return;
    }
    // The lower limit keeps the division below from meeting zero when both distances are equal.
    // With fog from 10 to 60 the length is 50 and the slope (0.02, -0.2), so a depth of 35 gives
    // 0.7 - 0.2 = 0.5.
    const float length = std::max(settings.fogEndDistance - settings.fogStartDistance, SHORTEST_FOG);
    const Vector2 slope = settings.fogMode == FogMode::LINEAR ? Vector2(1.0f, -settings.fogStartDistance) / length
                                                              : Vector2(settings.fogDensity, 0.0f);
    painter.values.SetVector("uFog", {slope, 0.0f, 0.0f});
    painter.values.SetColor("uFogColor", settings.fogColor);
    // Linear fog is the case where both keywords are off.
    painter.keywords.Set("FOG_EXPONENTIAL", settings.fogMode == FogMode::EXPONENTIAL);
    painter.keywords.Set("FOG_EXPONENTIAL_SQUARED", settings.fogMode == FogMode::EXPONENTIAL_SQUARED);
}

} // namespace

CameraLighting::CameraLighting(GraphicsDevice& device, const DrawList& list)
{
    for (const Light* light : Global<RenderSystem>().lights) {
        if (light->intensity > 0.0f && light->cullingMask.Overlaps(list.camera->cullingMask)) {
            (light->kind == LightKind::DIRECTIONAL ? *_directionalLights : *_pointLights).push_back(light);
        }
    }
    // Stable, so lights of equal intensity keep their listed order, and with it their roles as sun
    // and fill.
    StableSortByDescending(*_directionalLights, &Light::intensity);
    if (!_directionalLights->empty()) {
        _shadows = ShadowMap::Draw(device, list, *_directionalLights->front());
    }
}

void CameraLighting::SetViewValues(Painter& painter) const
{
    const std::vector<const Light*>& directionalLights = *_directionalLights;
    if (HasIndex(directionalLights, 0)) {
        SetDirectionalLight(painter.values, "uSun", *directionalLights[0]);
    }
    if (HasIndex(directionalLights, 1)) {
        SetDirectionalLight(painter.values, "uFill", *directionalLights[1]);
    }
    if (_shadows) {
        _shadows->SetValues(painter.values);
    }
    SetAmbient(painter.values, RenderSettings::Current());
    SetFog(painter, RenderSettings::Current());
}

void CameraLighting::SetCallValues(Painter& painter, const DrawCall& call) const
{
    // Set on or off for each call, since keywords stay in the painter from one call to the next.
    painter.keywords.Set(SHADOWS, _shadows && call.receivesShadows);

    const int limit = call.bounds ? std::min(Global<QualitySettings>().PointLightLimit(), MAX_POINT_LIGHTS) : 0;
    Vector4 places[MAX_POINT_LIGHTS];
    Vector4 colors[MAX_POINT_LIGHTS];
    int count = 0;
    // Lights are taken in list order until the limit is reached, not by distance or brightness. A
    // call without bounds has a limit of 0 and gets none.
    for (size_t index = 0; index < _pointLights->size() && count < limit; ++index) {
        const Light& light = *(*_pointLights)[index];
        const Vector3 position = light.GetTransform().Position();
        // Measured from the nearest point of the box, so a large thing is lit even when its centre
        // is out of range.
        if (Math::Distance(call.bounds->ClosestPoint(position), position) < light.range) {
            // The fourth component is the inverse square of the range: a range of 10 gives 0.01.
            places[count] = {position, 1.0f / (light.range * light.range)};
            colors[count] = Radiance(light);
            ++count;
        }
    }

    painter.keywords.Set(POINT_LIGHTS, count > 0);
    if (count > 0) {
        painter.values.SetVectors(POINT_LIGHT_PLACES, places);
        painter.values.SetVectors(POINT_LIGHT_COLORS, colors);
    }
}

} // namespace Engine
