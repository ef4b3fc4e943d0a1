/*
 * Registers the effect components that can be placed on objects, in one call; the shared bases
 * EffectRenderer and RibbonRenderer are not in the list.
 */
#include "engine/effects/EffectTypes.h"

#include "base/types/TypeRegistry.h"
#include "engine/effects/GroundProjector.h"
#include "engine/effects/LineRenderers.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"

namespace Engine {

void RegisterEffectTypes(TypeRegistry& types)
{
    types.Add<ParticleSystem, ParticleRenderer, LineRenderer, TrailRenderer, SpriteRenderer, GroundProjector>();
}

} // namespace Engine
