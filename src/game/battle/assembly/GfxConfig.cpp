#include "game/battle/assembly/GfxConfig.h"

#include "engine/scene/Template.h"

namespace Halberd {

void GfxConfig::Describe(TypeBuilder<GfxConfig>& type)
{
    type.Field("soldierMarker", &GfxConfig::soldierMarker);
    type.Field("abilityCastFeedback", &GfxConfig::abilityCastFeedback);
    type.Field("selectedSoldierFeedback", &GfxConfig::selectedSoldierFeedback);
}

} // namespace Halberd
