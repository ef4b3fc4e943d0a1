#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class CustomText;
class DateModel;
class GearsConfigModel;
class GuildGatchaWidget;
class GuildModel;
class HB_LoadingButton;
class HB_StandardButton;
class ItemPoolWidget;
class ItemsConfigModel;
class KPITrackingService;
class LootTablesConfigModel;
class PlayerSessionModel;
class PvpHubSeasonProgressLine;
class PvpRank;
class TimeModel;
class WarRequirementWidget;
class LootReward;

/// The guild war's season panel of the guild hub: the time left, the guild's trophies along the season's ranks, what
/// its rank gives at the season's end, its place on the season's board, whether it has earned the season's rewards,
/// and the link to the guild's crate.
class SeasonView final : public VantorComplientView
{
    DECLARE_TYPE(SeasonView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SeasonView>& type);

    static constexpr int ButtonNormalState = 0;
    static constexpr int ButtonLockState = 1;

private:
    void OnCustomTesselReady() override;
    void OnEnable() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void RefreshAll();
    void ClockTicked();
    void RefreshPVP();
    void RealtimeMessageReceivedHandler() { RefreshPVP(); }

    void RefreshSeasonDetailsText();
    void RefreshBackground();
    void RefreshRequirements();
    void RefreshRewards();
    void RefreshProgressLine();
    void RefreshDiamondLeaderboard();

    std::vector<Ref<LootReward>> GetRewards(uint32_t lootTableId) const;
    /// The guild's season shows no milestone to claim.
    void GoToMilestoneRewardPopup(PvpRank&) {}
    void OnSeasonRewardsButtonClick(int state);
    void ShowLeaderboard(int state);

    Handle<CustomText> _seasonDetails;
    Handle<WarRequirementWidget> _requirement;
    Handle<Image> _backgroundSolider;
    Handle<ItemPoolWidget> _itemPoolWidget;
    Handle<PvpHubSeasonProgressLine> _progressLine;
    Handle<SceneObject> _diamondLeaderboard;
    Handle<CustomText> _diamondLeaderboardHeading;
    Handle<CustomText> _diamondLeaderboardSubHeading;
    Handle<HB_LoadingButton> _diamondLeaderboardButton;
    Handle<Image> _pointIcon;
    Handle<HB_StandardButton> _seasonRewardsButton;
    Handle<GuildGatchaWidget> _guildGatchaWidget;
    bool _forceHidden = false;

    Handle<GuildModel> _guildModel;
    Handle<TimeModel> _timeModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<DateModel> _dateModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<KPITrackingService> _kPITrackingService;
};

} // namespace Halberd
