/*
 * Rolls a random placement for an impact and passes it, with the running time, to the renderer's
 * property block. Reset changes just the fields here: the shader gets the new placement at the
 * next SetActive, because UpdateImpact hands over no more than the time and camBulletDot.
 */
#include "game/ui/battle/ImpactFx.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void ImpactFx::Describe(TypeBuilder<ImpactFx>& type)
{
    type.Field("size", &Self::size);
    type.Field("camBulletDot", &Self::camBulletDot);
    type.Field("frames", &Self::frames);
}

Engine::Renderer& ImpactFx::ImpactRenderer()
{
    // The lookup runs only while the handle is empty; later calls reuse its result.
    if (!_impactFxRenderer) {
        _impactFxRenderer = &Owner().RequireComponent<Engine::Renderer>();
    }
    return *_impactFxRenderer;
}

void ImpactFx::Reset()
{
    ImpactRenderer();
    Random& random = Global<Random>();
    const float halfWidth = size.x / 2;
    // With a size of (2, 3), x lies between -1 and 1 and y between 0 and 1.5.
    _impactParams.x = random.Range(-halfWidth, halfWidth);
    _impactParams.y = random.Range(0.0f, size.y / 2);
    _impactParams.z = random.Range(0.5f, 1.0f);
    _impactParams.w = random.Range(0.0f, 360.0f);
    elapsedTime = 0;
}

void ImpactFx::SetActive(bool active)
{
    Engine::Renderer& renderer = ImpactRenderer();
    Engine::PropertyBlock& properties = renderer.properties;
    properties.SetVector(IMPACT_FRAMES_ID, frames);
    properties.SetVector(IMPACT_ID, _impactParams);
    properties.SetFloat(TIME_ID, elapsedTime);
    properties.SetFloat(CAM_BULLET_DOT_ID, camBulletDot);
    renderer.SetEnabled(active);
}

void ImpactFx::UpdateImpact(float deltatime)
{
    elapsedTime += deltatime;
    Engine::PropertyBlock& properties = ImpactRenderer().properties;
    properties.SetFloat(TIME_ID, elapsedTime);
    properties.SetFloat(CAM_BULLET_DOT_ID, camBulletDot);
}

} // namespace Halberd
