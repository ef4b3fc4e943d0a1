#pragma once

#include "game/net/bridge/VantorComplientService.h"

#include <span>

namespace Halberd {

class AMissionConfig;
class ArenaConfigModel;
class BattleConfig;
class BattleModel;
class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class ItemsConfigModel;
class ManualSetupModel;
class OrdersConfigModel;
class OrdersModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class SoldierConfig;
class SoldierProgression;
class SoldiersConfigModel;
class TeamDeploymentModel;
class TutorialModel;
enum class GameMode;
enum class UnlockableType : uint32_t;

/// The QA tool's manual battle set-up: it fills the set-up from a mission or a battle of the configuration, checks that
/// it can be played, and writes it into the game's own models, so that the ordinary battle runs with it. The last
/// set-up applied is kept on the device for the next run.
class ManualSetupService final : public VantorComplientService
{
    DECLARE_TYPE(ManualSetupService, VantorComplientService);

public:
    enum class Side
    {
        BLUE,
        RED,
    };

    /// The mission, its arena and, when it is configured, its battle.
    void SetMissionRef(const AMissionConfig& mission);

    /// The battle and its template, and the enemy slots that the battle's waves reach, five a wave.
    void SetBattleRef(const BattleConfig& battle);

    /// Null for an empty slot and for a soldier that the configuration does not know.
    Ref<SoldierConfig> GetSoldierConfigByIndex(Side side, int slot) const;

    /// Five soldiers a side in PvP, one otherwise, the enemy's waves counted together.
    bool IsTeamSetupValidForBattle() const;
    static bool HasEnoughSoldiers(std::span<const Ref<SoldierProgression>> slots, int minimum);
    bool IsArenaSetupValidForBattle() const { return IsArenaAvailable() && IsTemplateAvailable(); }
    bool IsArenaAvailable() const;
    bool IsTemplateAvailable() const;
    /// Any battle does in PvP, where the validation draws one.
    bool IsBattleValid() const;

    void ShowWrongTeamSetupPopup() const;
    void ShowWrongArenaSetupPopup() const;
    void ShowWrongBattleSetupPopup() const;

    /// Enters the battle when the application is not there yet, makes the set-up the battle's, and saves it.
    void ApplySetupToRealModels();

    /// The orders and ranks that the set-up's orders may need, all of them.
    static std::vector<UnlockableType> GetAllUnlockables();

private:
    void Start() override;
    void OnCustomTesselReady() override;

    void InitSetup();
    static void ShowWrongSetupPopup(std::string description);

    void SetMission();
    void SetBattle();
    void SetGameMode();
    void SetArena();
    void SetOrders();
    void SetPlayerProgression();
    void SetBlueTeam();
    void SetRedTeam();
    GameMode SetupGameMode() const;

    Handle<BattlesConfigModel> _battles;
    Handle<ItemsConfigModel> _items;
    Handle<SoldiersConfigModel> _soldiers;
    Handle<OrdersConfigModel> _ordersConfig;
    Handle<ArenaConfigModel> _arenas;
    Handle<CampaignsConfigModel> _campaigns;
    Handle<TeamDeploymentModel> _teamDeployment;
    Handle<PvpModel> _pvpModel;

    Handle<ManualSetupModel> _setupModel;
    Handle<BattleModel> _battleModel;
    Handle<OrdersModel> _ordersModel;
    Handle<EventModel> _eventModel;
    Handle<PlayerSessionModel> _playerSession;
    Handle<PlayerProgressionModel> _playerProgression;
    Handle<TutorialModel> _tutorialModel;
};

} // namespace Halberd
