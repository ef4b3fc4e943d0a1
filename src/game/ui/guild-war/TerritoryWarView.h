#pragma once

#include "game/data/guild/war/GuildPvpState.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class BaseWarPhaseView;
class DateModel;
class GuildBackgroundWidget;
class GuildGatchaWidget;
class GuildModel;
class TabPanelWidget;
class TimeModel;

/// The guild war half of the guild hub: from the state of the own guild's war it shows one phase view (no war yet,
/// enlistment, matchmaking, assault) and the background of that state, for a participant or a spectator, and keeps
/// the season's countdown in a tab's title.
class TerritoryWarView final : public VantorComplientView
{
    DECLARE_TYPE(TerritoryWarView, VantorComplientView);

public:
    /// A phase view with the part of the screen that it fills, and the war states that it serves.
    struct WarContainer
    {
        static void Describe(TypeBuilder<WarContainer>& type);

        /// Either may be absent.
        Handle<BaseWarPhaseView> warPhaseView;
        Handle<SceneObject> warPhaseMainContainer;
        std::vector<GuildPvpState> pvpStates;
    };

    static void Describe(TypeBuilder<TerritoryWarView>& type);

    void RefreshAll();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;

    void SetCurrentPhase();
    void RefreshTimer();
    void ResetPhases();
    void RetrievePvpData(GuildPvpState currentState);
    void TryEnableBackgroundImage(GuildPvpState guildPvpState, bool isSpectatorMode);

    /// Its tab 1 carries the season's countdown; may be absent.
    Handle<TabPanelWidget> _tabPanelWidget;
    std::vector<WarContainer> _warContainers;
    std::vector<Handle<GuildBackgroundWidget>> _backgroundWidgets;
    /// The link to the war crate, kept in step with the war; may be absent.
    Handle<GuildGatchaWidget> _guildGatchaWidget;
    bool _forceHidden = false;

    Handle<GuildModel> _guildModel;
    Handle<TimeModel> _timeModel;
    Handle<DateModel> _dateModel;
};

} // namespace Halberd
