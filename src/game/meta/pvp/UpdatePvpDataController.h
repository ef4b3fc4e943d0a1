#pragma once

#include "game/controllers/NetworkAbstractController.h"

namespace Halberd {

class BattleModel;
class BattlesConfigModel;
class DateModel;
class GuildModel;
class ItemsConfigModel;
class LootTablesConfigModel;
class PlayerModel;
class PlayerProgressionModel;
class PvpModel;
class SoloPvpLeaderboardModel;
class StoreModel;

/// Refreshes the solo PvP season, its gacha sale, the player's line on the rank's leaderboard and the battle of the
/// season. While the season runs, a model that is ready is not fetched again. The change to the PvP hub waits for it.
class UpdatePvpDataController final : public NetworkAbstractController
{
    DECLARE_TYPE(UpdatePvpDataController, NetworkAbstractController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    void UpdateGachaSale();
    void UpdateOwnLeaderboardRecord();
    void UpdateBattle();
    void ProcessNetworkResponse();
    void CancelStateChange();

    Handle<PvpModel> _pvpModel;
    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTablesModel;
    Handle<PlayerModel> _playerModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<GuildModel> _guildModel;
    Handle<SoloPvpLeaderboardModel> _leaderboardModel;
    Handle<BattleModel> _battleModel;
    Handle<BattlesConfigModel> _battlesModel;
    Handle<DateModel> _dateModel;
};

} // namespace Halberd
