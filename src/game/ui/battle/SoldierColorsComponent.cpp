/*
 * Picks a material by comparing the team name with TeamHelper::BLUE. The result is a reference to
 * this component's own field, so it must not outlive the component.
 */
#include "game/ui/battle/SoldierColorsComponent.h"

#include "engine/render/materials/Material.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

void SoldierColorsComponent::Describe(TypeBuilder<SoldierColorsComponent>& type)
{
    type.Field("blueMaterial", &SoldierColorsComponent::blueMaterial);
    type.Field("redMaterial", &SoldierColorsComponent::redMaterial);
}

const Ref<Material>& SoldierColorsComponent::GetTeamMaterial(std::string_view team) const
{
    return team == TeamHelper::BLUE ? blueMaterial : redMaterial;
}

} // namespace Halberd
