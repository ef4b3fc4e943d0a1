#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

class CampaignsConfigModel;
class GuildModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// The base of the controllers that filter and sort the lists of soldiers that screens show.
class AbstractSortFilterController : public VantorComplientController
{
    DECLARE_TYPE(AbstractSortFilterController, VantorComplientController);

protected:
    void CreationComplete() override;
    void Reset() override {}

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<GuildModel> _guildModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ItemsConfigModel> _itemModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignModel;
};

} // namespace Halberd
