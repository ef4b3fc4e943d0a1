/*
 * Keeps the cinematic mode switch in step with the player's session and reports the player's
 * clicks on it. The value is read from the session model on entering the settings or a battle, and
 * the titles are read again when the language changes. A click goes out as an event; nothing here
 * writes to the model.
 */
#include "game/ui/settings/GameSettingsView.h"

#include "framework/states/StateMachine.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"

namespace Halberd {

void GameSettingsView::Describe(TypeBuilder<GameSettingsView>& type)
{
    type.Field("cinematicMode", &Self::_cinematicMode).Required();
}

void GameSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _localizationModel = GetModel<LocalizationModel>();
    // The switch is initialised before its titles and value are set.
    _cinematicMode->InitOnOff(OffButtonFeedback::STANDARD_FEEDBACK);
    RefreshOnOff();
    _cinematicMode->onButtonClicked.Bind({this, &Self::CinematicModeChangedHandler});
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Covers a view created while one of the relevant states is already current, since no change
    // would be reported for it.
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

void GameSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Empty if the view goes before OnCustomTesselReady has fetched the model.
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
}

void GameSettingsView::RefreshOnOff()
{
    _cinematicMode->SetTitles("LABEL_ON"_key.GetReadable(true), "LABEL_OFF"_key.GetReadable(true));
}

void GameSettingsView::CheckRefreshAll(const StateController* state)
{
    // Null, like any other state, leaves the switch as it is.
    if (state && (state->Is<SettingsState>() || state->Is<BattleState>())) {
        RefreshAll();
    }
}

void GameSettingsView::RefreshAll()
{
    _cinematicMode->RefreshOnOffWidget(_playerSessionModel->CinematicEnable());
}

void GameSettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckRefreshAll(&to);
}

void GameSettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    RefreshOnOff();
}

void GameSettingsView::CinematicModeChangedHandler(bool value)
{
    // Sends the new value on for others to apply; the switch next reads the model when RefreshAll
    // runs.
    Dispatch(New<EnableGameSettingEvent>(EnableGameSettingEvent::ENABLE_CINEMATIC, value));
}

} // namespace Halberd
