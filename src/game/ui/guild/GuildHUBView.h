#pragma once

#include "base/object/Delegate.h"
#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class DateModel;
class GuildGatchaWidget;
class GuildModel;
class GuildSelectionView;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class TimeModel;
struct RewardList;

/// The screen of the guild hub. A player without a guild, or one who asked to look at others, sees the guild
/// selection; a member sees the own guild's panels. While the own guild shows, the screen keeps its war's timeline:
/// it asks for fresh guild information when a phase ends, and covers some panels while the server matches guilds.
class GuildHUBView final : public VantorComplientView
{
    DECLARE_TYPE(GuildHUBView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildHUBView>& type);

    static constexpr int NO_WAR_STATE = 2147483647;

    bool ShouldShowGuildScreen() const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController& state);
    void SetCorrectScreenActive();
    void HideAll();
    void GetGuildInfos();
    void RefreshAll();
    void ClockTicked();
    void RefreshGuildPVPTitle();
    int GetGuildMatchmakingDateLeftTime() const;
    int SecondsTo(const std::string& date) const;
    void ActivatePvPLoadingIndicator(bool show);
    void TryToDisablePvPLoadingIndicator(int currentGuildWarState);
    Task<> HideLoadingIndicatorLater();
    void GuildEnlistedHandler();
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots);
    bool IsLoadingIndicatorShowing() const;

    Handle<SceneObject> _root;
    Handle<GuildSelectionView> _noGuildParent;
    Handle<SceneObject> _haveGuildParent;
    std::vector<Handle<SceneObject>> _objToDisableOnIndicatorShows;
    Handle<SceneObject> _guildPvPLoadingIndicator;
    Handle<SceneObject> _guildInfoButtonParent;
    Handle<GuildGatchaWidget> _guildGatchaWidget;

    Handle<TimeModel> _timeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<GuildModel> _guildModel;
    Handle<DateModel> _dateModel;
    Handle<StoreModel> _storeModel;
    Handle<ApplicationStateProxyService> _stateProxyService;

    int _prevGuildWarState = NO_WAR_STATE;
    /// The pending hide check of the loading indicator, offered the war state at each refresh; empty when none.
    Delegate<void(int)> _onRefreshGuildPVPTitle;
    Handle<Routine> _hideRoutine;
    bool _forceShowGuildSelection = false;
    bool _isAskingForGuildInfos = false;
};

} // namespace Halberd
