/*
 * Describes the crate and glow components to the type registry, field by field. A crate's logo and
 * glow renderers are marked required; its body renderers and the glow's particle systems are not.
 */
#include "game/meta/gacha/GachaComponents.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/scene/Renderer.h"

namespace Halberd {

void GachaBox::Describe(TypeBuilder<GachaBox>& type)
{
    type.Field("renderersBox", &Self::renderersBox);
    type.Field("rendererLogo", &Self::rendererLogo).Required();
    type.Field("rendererGlow", &Self::rendererGlow).Required();
}

void GachaGlow::Describe(TypeBuilder<GachaGlow>& type)
{
    type.Field("particleSystems", &Self::particleSystems);
}

void RegisterGachaTypes(TypeRegistry& types)
{
    types.Add<GachaBox>();
    types.Add<GachaGlow>();
}

} // namespace Halberd
