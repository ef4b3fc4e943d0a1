/*
 * Registers the three template references under their field names, so that the type description
 * can reach them by name.
 */
#include "game/battle/assembly/GfxConfig.h"

#include "engine/scene/Template.h"

namespace Halberd {

void GfxConfig::Describe(TypeBuilder<GfxConfig>& type)
{
    type.Field("SoldierMarkerTemplate", &GfxConfig::SoldierMarkerTemplate);
    type.Field("AbilityCastTemplate", &GfxConfig::AbilityCastTemplate);
    type.Field("MoveSelectedSoldierHighlightTemplate", &GfxConfig::MoveSelectedSoldierHighlightTemplate);
}

} // namespace Halberd
