#pragma once

#include "base/tasks/Task.h"
#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class ApplicationStateProxyService;
class ArenaConfigModel;
class ArenaModel;
class BattleCinematicService;
class BattleModel;
class CampaignsConfigModel;
class EventModel;
class GuildModel;
class GuildsConfigModel;
class PvpModel;
class TeamDeploymentModel;

/// Brings the battle's arena in and takes it out. At the arena set-up it enters the arena of the battle's context,
/// prepares the soldiers' intro, waits for the arena's bundles and its music bank, and has the battlefield and the
/// arena scenes loaded. At the battle's end it has them unloaded, has the result sent, and leaves for the mode's reward
/// screen once the server has answered.
class BattleSceneSpawnView final : public VantorComplientView
{
    DECLARE_TYPE(BattleSceneSpawnView, VantorComplientView);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void OnBattleStateChanged(BattleStateType state);
    void SetupArena();
    Task<> WaitForArenaSetup();
    void LoadBattleScene(const std::string& bankName);
    void GameOver();
    void ServerSync();
    /// The battlefield first, then the arena.
    std::vector<std::string> SceneNames() const;

    Handle<ArenaModel> _arenaModel;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<BattleModel> _battleModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<CampaignsConfigModel> _campaignsConfigModel;
    Handle<EventModel> _eventModel;
    Handle<ApplicationStateProxyService> _applicationStateProxyService;
    Handle<BattleCinematicService> _battleCinematicService;
};

} // namespace Halberd
