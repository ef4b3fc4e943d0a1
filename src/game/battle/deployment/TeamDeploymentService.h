#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/TeamDeploymentCommands.h"

namespace Halberd {

class BaseTeamDeploymentStrategy;
class BattleContext;
class BattleModel;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventConfig;
class EventModel;
class GuildModel;
class GuildsConfigModel;
class OrdersConfigModel;
class OrdersModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class SoldierTrainingModel;
class TeamDeploymentModel;

/// The one entry of the screens before a battle. It records what the player chose to fight, opens the deployment
/// screens of a game mode through that mode's strategy, and hands every action on those screens to it.
class TeamDeploymentService final : public Service
{
    DECLARE_TYPE(TeamDeploymentService, Service);

public:
    TeamDeploymentService();

    /// The strategy of the screen last opened or restored; empty before, and after a mode without one.
    Handle<BaseTeamDeploymentStrategy> CurrentStrategy() const { return _currentStrategy; }

    /// Loads the battle of the context's mission into the battle model.
    void UpdateBattleData(const BattleContext* context);

    uint32_t CampaignIdToLastChapterId(uint32_t campaignId) const;
    uint32_t ChapterIdToLastMissionId(uint32_t chapterId) const;
    uint32_t ChapterIdToUncompleteMissionId(uint32_t chapterId) const;
    uint32_t GetLastEventMissionUnlocked(const EventConfig& eventConfig) const;

    void UpdateTeamState(const std::vector<uint32_t>& soldierIds);
    void UpdateAllTeamState();

private:
    void OnReset() override;
    void OnTesselReady();
    void OnStateRestored(StateController& restoredState);
    void OnTrainingInfoUpdated(uint32_t soldierId) { UpdateTeamState({soldierId}); }

    void OnSelectCampaignCommand(const SelectCampaignCommand& command);
    void OnSelectChapterCommand(const SelectChapterCommand& command);
    void OnSelectEventCommand(const SelectEventCommand& command);
    void OnSelectGuildAssignmentCommand(const SelectGuildAssignmentCommand& command);
    void OnSelectMissionCommand(const SelectMissionCommand& command);
    void OnSelectFindItemMissionCommand(const SelectFindItemMissionCommand& command);
    void OnSelectFindItemEventCommand(const SelectFindItemEventCommand& command);
    void OnUpdateBattleContextCommand(const UpdateBattleContextCommand& command);
    void OnRestoreBattleContextCommand(const RestoreBattleContextCommand& command);
    void OnClearBattleContextCommand(const ClearBattleContextCommand& command);
    void OpenTeamDeploymentScreenCommandHandler(const OpenTeamDeploymentScreenCommand& command);
    void OnSimulateTeamDeploymentBattleCommand(const SimulateTeamDeploymentBattleCommand& command);
    void PickTeamAddSoldierToTeamCommandHandler(const PickTeamAddSoldierToTeamCommand& command);
    void PickTeamRemoveSoldierFromTeamCommandHandler(const PickTeamRemoveSoldierFromTeamCommand& command);
    void TeamDeploymentTacticsCommandHandler(const TeamDeploymentTacticsCommand& command);
    void TeamDeploymentThrowLockErrorCommandHandler(const TeamDeploymentThrowLockErrorCommand& command);
    void TeamDeploymentNewOpponentCommandHandler(const TeamDeploymentNewOpponentCommand& command);
    void TeamDeploymentDeployCommandHandler(const TeamDeploymentDeployCommand& command);
    void PlaceSoldierToGridPoint(const PlaceSoldierOnGridPointCommand& command);
    void TeamDeploymentOrderClickedCommandHandler(const TeamDeploymentOrderClickedCommand& command);
    void TeamDeploymentUpgradeSoldierCommandHandler(const TeamDeploymentUpgradeSoldierCommand& command);
    void TeamDeploymentShowSoldierInfoCommandHandler(const TeamDeploymentShowSoldierInfoCommand& command);

    /// The campaign's selection in the session, once its context is set.
    void SelectCampaignMission(PveFlowType flow, uint32_t campaignId, uint32_t chapterId, uint32_t missionId);
    void SetEventSession(uint32_t eventId, uint32_t missionId);
    void SetGuildAssignmentSession(uint32_t assignmentId, int missionIndex);

    /// A campaign mission's context, with its chapter and campaign.
    Ref<BattleContext> CampaignMissionContext(uint32_t missionId) const;
    Ref<BattleContext> EventMissionContext(uint32_t missionId) const;

    /// Opens the soldier sheet from the pick-team screen.
    void GoToSoldierSheet(uint32_t soldierId, bool filtersTheTeam);

    /// Logs the error when there is no current strategy.
    bool HasStrategy(std::string_view error) const;

    void SavePveSession();
    void SaveTargetMission();
    void SaveEventSession();

    OrderedMap<GameMode, Ref<BaseTeamDeploymentStrategy>> _strategiesByGameMode;
    Handle<BaseTeamDeploymentStrategy> _currentStrategy;

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<OrdersConfigModel> _ordersConfigModel;
    Handle<BattlesConfigModel> _battlesConfigModel;
    Handle<SoldierTrainingModel> _soldierTrainingModel;
    Handle<CampaignsConfigModel> _campaignModel;
    Handle<GuildsConfigModel> _guildConfigModel;

    // Until Tessel is ready, these are empty.
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PvpModel> _pvpModel;
    Handle<OrdersModel> _ordersModel;
    Handle<GuildModel> _guildModel;
    Handle<EventModel> _eventModel;
    Handle<BattleModel> _battleModel;
};

} // namespace Halberd
