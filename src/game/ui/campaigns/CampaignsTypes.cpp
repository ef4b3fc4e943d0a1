/*
 * Adds the campaign, mission and chapter widget and view types to the type registry handed in by
 * the caller. It keeps no state and creates no widgets. A new component type of these screens gets
 * its entry here, beside the header that declares it.
 */
#include "game/ui/campaigns/CampaignsTypes.h"

#include "game/ui/campaigns/AbstractCampaignChoiceView.h"
#include "game/ui/campaigns/AbstractMissionChoiceView.h"
#include "game/ui/campaigns/BackgroundView.h"
#include "game/ui/campaigns/BossWarningWidget.h"
#include "game/ui/campaigns/CampaignTileWidget.h"
#include "game/ui/campaigns/CarrouselDetailedTiles.h"
#include "game/ui/campaigns/CarrouselMissionTiles.h"
#include "game/ui/campaigns/ChapterButton.h"
#include "game/ui/campaigns/DetailledMissionTileWidget.h"
#include "game/ui/campaigns/GatingPanelView.h"
#include "game/ui/campaigns/MissionCarrouselWidget.h"
#include "game/ui/campaigns/MissionTileWidget.h"
#include "game/ui/campaigns/PVEMissionChoiceView.h"
#include "game/ui/campaigns/PveCampaignChoiceView.h"
#include "game/ui/campaigns/PveMissionChoiceHeaderView.h"

namespace Halberd {

void RegisterCampaignsTypes(TypeRegistry& types)
{
    types.Add<MissionTileWidget, MissionBriefTileWidget, BossWarningWidget>();
    types.Add<NewEnemyTileWidget, DetailledMissionTileWidget>();
    types.Add<AbstractMissionChoiceView, PVEMissionChoiceView>();
    types.Add<CampaignTileWidget, CampaignTilePoolWidget>();
    types.Add<AbstractCampaignChoiceView, PveCampaignChoiceView>();
    types.Add<ChapterButtonPoolWidget, PveMissionChoiceHeaderView>();
    types.Add<BackgroundView, GatingPanelView>();
    // The base stands ahead of the tile derived from it, as it does for the detailed tiles.
    types.Add<AbstractMissionTileWidget, PVEMissionTileWidget, MissionCarrouselWidget>();
    // These types come from the carousel's detailed tiles; DetailledMissionTileWidget above, with
    // its double l, is a separate type.
    types.Add<EnemyTileWidget, AbstractDetailedMissionTileWidget, DetailedPVEMissionTileWidget>();
    types.Add<ChapterButton>();
}

} // namespace Halberd
