/*
 * Keeps one set of render settings per scene in a global map and hands out references into it.
 * Current looks up the active scene's entry, while SceneLighting overwrites the entry of its own
 * scene when it is created.
 */
#include "engine/render/scene/RenderSettings.h"

#include "base/types/MathCodecs.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Scenes.h"

#include <unordered_map>

namespace Engine {

namespace {

class SettingsByScene
{
public:
    RenderSettings& Of(Scene& scene)
    {
        // Entries whose scene handle has become empty go at each lookup, so the map does not grow
        // as scenes come and go.
        std::erase_if(_settings, [](const auto& entry) { return !entry.first; });
        // A scene's first lookup creates its entry with the default values.
        return _settings[&scene];
    }

private:
    std::unordered_map<Handle<Scene>, RenderSettings> _settings;
};

} // namespace

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type)
{
    type.Field("ambientMode", &RenderSettings::ambientMode);
    type.Field("ambientLight", &RenderSettings::ambientLight);
    type.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
    type.Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
    type.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
    type.Field("ambientIntensity", &RenderSettings::ambientIntensity);
    type.Field("subtractiveShadowColor", &RenderSettings::subtractiveShadowColor);
    type.Field("fog", &RenderSettings::fog);
    type.Field("fogMode", &RenderSettings::fogMode);
    type.Field("fogColor", &RenderSettings::fogColor);
    type.Field("fogStartDistance", &RenderSettings::fogStartDistance);
    type.Field("fogEndDistance", &RenderSettings::fogEndDistance);
    type.Field("fogDensity", &RenderSettings::fogDensity);
    type.Field("skybox", &RenderSettings::skybox);
}

RenderSettings& RenderSettings::Current()
{
    return Global<SettingsByScene>().Of(Global<Scenes>().Active());
}

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type)
{
    type.Field("settings", &SceneLighting::_settings);
}

void SceneLighting::OnCreate()
{
    // This replaces the whole struct: fields that Describe leaves out return to their defaults,
    // and earlier changes to this scene's settings are lost.
    Global<SettingsByScene>().Of(*Owner().GetScene()) = _settings;
}

} // namespace Engine
