/*
 * Shows the part of the guild war screen that fits the state of the own guild's war, and writes
 * the season's remaining time into a tab title. An update of the own guild runs RefreshAll, which
 * looks for the container whose states include the war's, hands the war to its phase view, and
 * chooses the background from the state and from that view's spectator answer. Clock ticks rerun
 * only the timer. The models are fetched in OnCustomTesselReady, so a refresh must not run before
 * it.
 */
#include "game/ui/guild-war/TerritoryWarView.h"

#include "engine/scene/SceneObject.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/PvpEvents.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/ui/guild-war/BaseWarPhaseView.h"
#include "game/ui/guild-war/GuildPVPButtonWidget.h"
#include "game/ui/guild/GuildGatchaWidget.h"
#include "game/ui/guild/GuildPortraitWidgets.h"

namespace Halberd {
namespace {

constexpr int SEASON_TAB = 1;

} // namespace

void TerritoryWarView::WarContainer::Describe(TypeBuilder<WarContainer>& type)
{
    type.Field("warPhaseView", &WarContainer::warPhaseView);
    type.Field("warPhaseMainContainer", &WarContainer::warPhaseMainContainer);
    type.Field("pvpStates", &WarContainer::pvpStates);
}

void TerritoryWarView::Describe(TypeBuilder<TerritoryWarView>& type)
{
    type.Field("tabPanelWidget", &Self::_tabPanelWidget);
    type.Field("warContainers", &Self::_warContainers);
    type.Field("backgroundWidgets", &Self::_backgroundWidgets);
    type.Field("guildGatchaWidget", &Self::_guildGatchaWidget);
    type.Field("forceHidden", &Self::_forceHidden);
}

/// The first update of the own guild chooses the phase.
void TerritoryWarView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _timeModel = GetModel<TimeModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshAll});
    // Dropping this view's earlier binding first keeps a repeated ready call from running the
    // timer twice per tick.
    _timeModel->clockTicked.UnbindAll(this);
    _timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
}

void TerritoryWarView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The model handles stay empty until OnCustomTesselReady has run, so the teardown checks each
    // before unbinding.
    if (_guildModel) {
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
}

void TerritoryWarView::OnEnable()
{
    Super::OnEnable();
    if (_guildGatchaWidget) {
        _guildGatchaWidget->Refresh(_forceHidden);
    }
}

void TerritoryWarView::RefreshAll()
{
    if (_guildGatchaWidget) {
        // An update can arrive while the view is disabled. The flag is then true whatever
        // _forceHidden says, and OnEnable passes plain _forceHidden once the view is back.
        _guildGatchaWidget->Refresh(_forceHidden || !IsActiveAndEnabled());
    }
    SetCurrentPhase();
    RefreshTimer();
}

/// Where several containers serve the state, the last one stays shown.
void TerritoryWarView::SetCurrentPhase()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // Without a war nothing is reset: the container and the background shown last stay.
    if (!war) {
        return;
    }
    const GuildPvpState state = war->state;
    bool isSpectator = false;
    for (const WarContainer& container : _warContainers) {
        if (std::ranges::find(container.pvpStates, state) == container.pvpStates.end()) {
            continue;
        }
        // The reset waits for a match, so a state that no container serves leaves the previous
        // container on screen. The background is still chosen for that state, as for a
        // participant.
        ResetPhases();
        if (container.warPhaseMainContainer) {
            container.warPhaseMainContainer->SetActive(true);
        }
        if (container.warPhaseView) {
            RetrievePvpData(state);
            container.warPhaseView->SetWarConfig(war);
            // Asked only after SetWarConfig, so the view already has this war when it answers.
            isSpectator = container.warPhaseView->IsSpectatorMode();
        }
    }
    TryEnableBackgroundImage(state, isSpectator);
}

/// Against the server's clock, like every other war countdown, so that a device set to another time still shows the
/// season's true end.
void TerritoryWarView::RefreshTimer()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    if (!_tabPanelWidget || !season) {
        return;
    }
    const std::optional<DateTime> end = DateTime::TryParse(season->endDate);
    if (!end) {
        return;
    }
    // The cast drops the fraction of a second: 90.7 seconds left are shown as 90.
    const auto seconds = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    const std::string time = StringFormatHelper::SecondToTime(seconds);
    _tabPanelWidget->SetTabTitle(SEASON_TAB,
                                 "GUILD_HUB_SEASON_TIMER"_key.ToUpperReplace(LocalizationHelper::TIMER, time));
}

void TerritoryWarView::ResetPhases()
{
    for (const WarContainer& container : _warContainers) {
        if (container.warPhaseMainContainer) {
            container.warPhaseMainContainer->SetActive(false);
        }
    }
}

void TerritoryWarView::RetrievePvpData(GuildPvpState currentState)
{
    // In the other states no request is sent.
    if (currentState == GuildPvpState::WAR || currentState == GuildPvpState::ENLISTMENT) {
        Dispatch(New<GuildPvpEvent>(GuildPvpEvent::GET_GUILD_PVP_INFO));
    }
}

void TerritoryWarView::TryEnableBackgroundImage(GuildPvpState guildPvpState, bool isSpectatorMode)
{
    GuildBackgroundWidget::ShowMatching(_backgroundWidgets, guildPvpState, isSpectatorMode);
}

} // namespace Halberd
