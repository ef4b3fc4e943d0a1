#pragma once

#include "game/controllers/NetworkAbstractController.h"

namespace Halberd {

class CampaignsConfigModel;
class PlayerProgressionModel;
class ProgressionService;
class TeamDeploymentModel;

/// Writes the objectives won in a campaign mission into the campaign's progression, once the server has the result.
class UpdateProgressionController final : public NetworkAbstractController
{
    DECLARE_TYPE(UpdateProgressionController, NetworkAbstractController);

private:
    void CreationComplete() override;
    void Execute() override;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<ProgressionService> _progressionService;
};

} // namespace Halberd
