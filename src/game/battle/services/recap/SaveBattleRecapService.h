#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Quillon {
class Environment;
}

namespace Halberd {

class BattleModel;
class BattlesConfigModel;
class CampaignsConfigModel;
class CharacterRecap;
class EventModel;
class GameLoggerModel;
class GuildsConfigModel;
class PlayerSessionModel;
class TeamDeploymentModel;

/// Sums up a battle when it ends: every soldier's damage, healing, damage taken, kills and crowd control from the
/// battle's log, the player's most valuable soldier and the mission objectives met. It also times the battle in game
/// time, counting only the stretches in which a wave runs.
class SaveBattleRecapService final : public VantorComplientService
{
    DECLARE_TYPE(SaveBattleRecapService, VantorComplientService);

public:
    /// The points that each soldier of the winning side gets on top of the figures.
    const int MVP_POINTS_FOR_VICTORY = 5;

private:
    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;

    void OnEnvironmentAdded(int layer);
    void OnEnvironmentRemoved(int layer);
    void UnbindEnvironment();
    void OnWorldPaused(Quillon::Environment& world);
    void OnWorldResumed(Quillon::Environment& world);
    void OnWorldTimeScaled(float previousScale, Quillon::Environment& world);
    void OnBattleStateChanged(BattleStateType state);

    /// Adds the stretch since the last start, at that speed, and starts a new one.
    void AddRunningStretch(float timeScale);
    bool IsRunning() const { return _isInBattle && !_isWorldPaused; }

    void OnPreGameOver(bool success);
    void BuildRecaps();
    void AddRecap(const Ref<class SoldierConfigLog>& log);
    void AddFigures();
    Ref<CharacterRecap> RecapOf(Quillon::AgentId agentId) const;
    void ComputeRates(CharacterRecap& recap) const;
    Ref<CharacterRecap> ChooseMvp(const std::vector<Ref<CharacterRecap>>& recaps, bool won) const;
    int ComputeMissionObjective(const std::vector<Ref<CharacterRecap>>& allies) const;
    float ObjectiveTimeOut() const;

    float _battleStartedTime = 0;
    float _battleDuration = 0;
    bool _isInBattle = false;

    /// Paused stretches, and speed changes made while paused, count for nothing.
    bool _isWorldPaused = false;
    Quillon::AgentTable<int> _agentIdToRecapIndex;
    std::vector<Ref<CharacterRecap>> _characterRecaps;
    Handle<Quillon::Environment> _environment;

    Handle<BattlesConfigModel> _battlesConfig;
    Handle<TeamDeploymentModel> _teamDeployment;
    Handle<CampaignsConfigModel> _campaigns;
    Handle<GuildsConfigModel> _guilds;
    Handle<BattleModel> _battleModel;
    Handle<PlayerSessionModel> _session;
    Handle<GameLoggerModel> _logger;
    Handle<EventModel> _events;
};

} // namespace Halberd
