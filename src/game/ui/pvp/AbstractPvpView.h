#pragma once

#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "framework/popups/BasePopup.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/LeaderboardEvents.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"

#include <fmt/format.h>

namespace Halberd {

/// The base of every screen that shows one solo PvP leaderboard: the PvP hub and the solo leaderboard popups. It asks
/// for the board of GetLeaderboardCode(), redraws the screen whenever a table arrives while it is visible, and gives
/// the rank of the code, the points icon and a season's rewards.
template <class T>
class AbstractPvpView : public BasePopup<T>
{
    DECLARE_TYPE(AbstractPvpView, BasePopup<T>);

public:
    bool isVisible() const { return _isVisible; }
    void SetIsVisible(bool visible) { _isVisible = visible; }

    void LoadStats() { LoadStats(GetLeaderboardCode()); }

    void LoadStats(const std::string& leaderboardCode)
    {
        DispatchTessel(this,
                       GetLeaderboardStatsEvent::Create(
                           {.code = leaderboardCode, .type = LeaderboardStatsType::Global, .gameMode = GameMode::PVP}));
    }

    void LoadTopPlayers(const std::string& leaderboardCode, bool showLoading)
    {
        DispatchTessel(this, GetLeaderboardEvent::Create({.code = leaderboardCode, .showLoading = showLoading}));
    }

    void LoadAroundPlayers(bool showLoading)
    {
        DispatchTessel(this, GetLeaderboardEvent::Create({.code = GetLeaderboardCode(),
                                                          .userGuid = _playerProgressionModel->id,
                                                          .area = LeaderboardEntriesSortEnum::Around,
                                                          .showLoading = showLoading}));
    }

    /// The page around the player on the board of the player's own rank, else the top of the board.
    void LoadTopOrAround(bool showLoading)
    {
        if (DoesTargetLeaderboardContainThePlayer()) {
            LoadAroundPlayers(showLoading);
        } else {
            LoadTopPlayers(showLoading);
        }
    }

    /// None when no rank has the code.
    Ref<PvpRank> GetRank() const { return _pvpModel->GetRankByLeaderboardCode(GetLeaderboardCode()); }

    bool DoesTargetLeaderboardContainThePlayer() const
    {
        return _pvpModel->LeaderboardPlace() != 0 && GetLeaderboardCode() == _pvpModel->currentRank->leaderboardCode;
    }

    /// None for an empty path.
    static Ref<Sprite> GetCommonSprite(std::string_view path) { return AssetBundlesHelper::LoadSpriteOrNone(path); }

    /// Loaded once for every screen of this class.
    Ref<Sprite> GetOrLoadPointsIcon()
    {
        Ref<Sprite>& icon = Global<PointsIcon>().sprite;
        if (!icon) {
            icon = GetCommonSprite(PathHelper::POINTS_ICON_PATH);
        }
        return icon;
    }

    /// The table's own list. An unknown table gives an empty one, after an error line.
    const std::vector<Ref<LootReward>>& GetRewards(uint32_t lootTableId)
    {
        if (const Ref<LootTable> table = _lootTableModel->lootTablesById.GetOr(lootTableId, nullptr)) {
            return table->singleLootRewards;
        }
        LiveLogger::LogError(
            fmt::format("Missing Pvp loottable {0}, so no rewards. Do we need to reset/fix a Pvp cycle", lootTableId));
        _noRewards.clear();
        return _noRewards;
    }

protected:
    void Initialize() override
    {
        Super::Initialize();
        timeModel = this->template GetModel<TimeModel>();
        _soloPvpLeaderboardModel = GetTesselModel<SoloPvpLeaderboardModel>(this);
        _pvpModel = GetTesselModel<PvpModel>(this);
        _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
        _dateModel = GetTesselModel<DateModel>(this);
        _uiModel = GetTesselModel<UIModel>(this);
        _lootTableModel = this->template GetModel<LootTablesConfigModel>();
        _soloPvpLeaderboardModel->updatedTable.Bind({this, &Self::DoOnLeaderboardUpdated});
    }

    void OnDestroy() override
    {
        Super::OnDestroy();
        if (_soloPvpLeaderboardModel) {
            _soloPvpLeaderboardModel->updatedTable.UnbindAll(this);
        }
    }

    /// While true the screen is not redrawn.
    virtual bool IsLoading() const { return _soloPvpLeaderboardModel->IsRequestsInProgress(); }

    virtual std::string GetLeaderboardCode() const = 0;
    virtual void LoadTopPlayers(bool showLoading) { LoadTopPlayers(GetLeaderboardCode(), showLoading); }
    virtual SoloPvpLeaderboard& GetLeaderboard()
    {
        return _soloPvpLeaderboardModel->GetLeaderboard(GetLeaderboardCode());
    }

    virtual void TryRefreshAll()
    {
        if (IsLoading() || !_isVisible) {
            return;
        }
        _uiModel->SetInGameLoadingDisplayed(false);
        RefreshAll();
    }

    virtual void RefreshAll() = 0;

    Handle<PvpModel> _pvpModel;
    Handle<SoloPvpLeaderboardModel> _soloPvpLeaderboardModel;
    Handle<DateModel> _dateModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<UIModel> _uiModel;
    Handle<LootTablesConfigModel> _lootTableModel;

    /// For the concrete screens.
    Handle<TimeModel> timeModel;

private:
    /// The points icon of the screens of class T.
    struct PointsIcon
    {
        Ref<Sprite> sprite;
    };

    /// Any table's update: the screen redraws only while it is visible.
    void DoOnLeaderboardUpdated(const std::string&)
    {
        if (_isVisible) {
            TryRefreshAll();
        }
    }

    bool _isVisible = false;
    std::vector<Ref<LootReward>> _noRewards;
};

} // namespace Halberd
