/*
 * Keeps each light in the render system's list from OnEnable until OnDisable. The list holds plain
 * pointers, so the two calls must stay paired or an entry could outlast its light.
 */
#include "engine/render/scene/Light.h"

#include "base/types/MathCodecs.h"
#include "engine/render/pipeline/RenderSystem.h"

namespace Engine {

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("castsShadows", &Light::castsShadows);
    type.Field("shadowStrength", &Light::shadowStrength);
    type.Field("cullingMask", &Light::cullingMask);
}

void Light::OnEnable()
{
    Global<RenderSystem>().lights.push_back(this);
}

void Light::OnDisable()
{
    std::erase(Global<RenderSystem>().lights, this);
}

} // namespace Engine
