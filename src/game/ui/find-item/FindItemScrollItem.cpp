/*
 * Switches one recycled place of the find-item list between its four tiles. Each mode method hides
 * all of them and then shows its own, so the result does not depend on what the place showed
 * before. Only visibility changes here; filling the tile is the caller's part.
 */
#include "game/ui/find-item/FindItemScrollItem.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/campaigns/CampaignTileWidget.h"
#include "game/ui/find-item/FindItemPVETileWidget.h"
#include "game/ui/find-item/MilestoneTileWidget.h"
#include "game/ui/store/StoreTileWidget.h"

namespace Halberd {

void FindItemScrollItem::Describe(TypeBuilder<FindItemScrollItem>& type)
{
    type.Field("pveTile", &Self::pveTile).Required();
    type.Field("eventTile", &Self::eventTile).Required();
    type.Field("milestoneTile", &Self::milestoneTile).Required();
    type.Field("storeTile", &Self::storeTile).Required();
}

// A new kind of tile has to be added here as well, or it would stay visible beside the others.
void FindItemScrollItem::DisableAll()
{
    pveTile->Owner().SetActive(false);
    eventTile->Owner().SetActive(false);
    milestoneTile->Owner().SetActive(false);
    storeTile->Owner().SetActive(false);
}

void FindItemScrollItem::SetModeCampaignMission()
{
    DisableAll();
    pveTile->Owner().SetActive(true);
}

void FindItemScrollItem::SetModeEvent()
{
    DisableAll();
    eventTile->Owner().SetActive(true);
}

void FindItemScrollItem::SetModeMilestone()
{
    DisableAll();
    milestoneTile->Owner().SetActive(true);
}

void FindItemScrollItem::SetModeStore()
{
    DisableAll();
    storeTile->Owner().SetActive(true);
}

} // namespace Halberd
