/*
 * Fetches the models that sorting and filtering controllers share, so that derived classes can use
 * the handles directly. An override of CreationComplete has to call this one before it touches
 * them, since nothing else here fills them in.
 */
#include "game/controllers/AbstractSortFilterController.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"

namespace Halberd {

void AbstractSortFilterController::CreationComplete()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _guildModel = GetModel<GuildModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _itemModel = GetModel<ItemsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _campaignModel = GetModel<CampaignsConfigModel>();
}

} // namespace Halberd
