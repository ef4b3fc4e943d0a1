/*
 * Shows which notification families the model allows and turns clicks on the switches into
 * commands. A click does not write the mask here: it dispatches a command, and the switches are
 * set again from the model when notificationMaskChanged fires. Entry into the settings state
 * triggers the same full refresh, while a change of language touches only the titles. Switches()
 * supplies the list for the work done alike on each widget.
 */
#include "game/ui/settings/NotificationSettingsView.h"

#include "engine/logging/LiveLogger.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"
#include "game/online/notifications/NotificationCommands.h"

namespace Halberd {

void NotificationSettingsView::Describe(TypeBuilder<NotificationSettingsView>& type)
{
    type.Field("overallOnOff", &Self::_overallOnOff).Required();
    type.Field("energyOnOff", &Self::_energyOnOff).Required();
    type.Field("storeOnOff", &Self::_storeOnOff).Required();
    type.Field("pvpOnOff", &Self::_pvpOnOff).Required();
    type.Field("inactivityOnOff", &Self::_inactivityOnOff).Required();
    type.Field("eventOnOff", &Self::_eventOnOff).Required();
    type.Field("inboxOnOff", &Self::_inboxOnOff).Required();
}

void NotificationSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _notificationModel = GetModel<NotificationsModel>();
    _localizationModel = GetModel<LocalizationModel>();
    InitializationComplete();
}

void NotificationSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_notificationModel) {
        _notificationModel->notificationMaskChanged.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
}

void NotificationSettingsView::InitializationComplete()
{
    // InitOnOff comes before titles, callbacks and values are given to the widgets.
    for (OnOffWidget* onOff : Switches()) {
        onOff->InitOnOff(OffButtonFeedback::STANDARD_FEEDBACK);
    }
    RefreshOnOffs();
    _overallOnOff->onButtonClicked.Bind({this, &Self::OnOverallToggle});
    _energyOnOff->onButtonClicked.Bind({this, &Self::OnEnergyToggle});
    _storeOnOff->onButtonClicked.Bind({this, &Self::OnStoreToggle});
    _pvpOnOff->onButtonClicked.Bind({this, &Self::OnPvpToggle});
    _inactivityOnOff->onButtonClicked.Bind({this, &Self::OnInactivityToggle});
    _eventOnOff->onButtonClicked.Bind({this, &Self::OnEventToggle});
    _inboxOnOff->onButtonClicked.Bind({this, &Self::OnInboxToggle});
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    // Bound whatever the application state is, so a mask changed elsewhere reaches the switches as
    // well.
    _notificationModel->notificationMaskChanged.Bind({this, &Self::OnMaskUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Sets the first positions if the settings are already open; otherwise they wait for the state
    // change or a change of mask.
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

std::vector<OnOffWidget*> NotificationSettingsView::Switches() const
{
    // A new switch belongs here to get its setup and titles, but its callback in
    // InitializationComplete and its value in RefreshAll are written out one by one.
    return {_overallOnOff.Get(),    _energyOnOff.Get(), _storeOnOff.Get(), _pvpOnOff.Get(),
            _inactivityOnOff.Get(), _eventOnOff.Get(),  _inboxOnOff.Get()};
}

void NotificationSettingsView::RefreshOnOffs()
{
    for (OnOffWidget* onOff : Switches()) {
        onOff->SetTitles("LABEL_ON"_key.GetReadable(true), "LABEL_OFF"_key.GetReadable(true));
    }
}

void NotificationSettingsView::CheckRefreshAll(const StateController* state)
{
    if (state && state->Is<SettingsState>()) {
        RefreshAll();
    }
}

/// The overall switch is on only while every family is.
void NotificationSettingsView::RefreshAll()
{
    const NotificationsModel& model = *_notificationModel;
    _energyOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::ENERGY));
    _storeOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::STORE));
    _pvpOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::PVP));
    _inactivityOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::INACTIVITY));
    _eventOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::EVENT));
    _inboxOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::INBOX));
    _overallOnOff->RefreshOnOffWidget(model.IsNotificationAllowed(NotificationFamily::ALL));
}

void NotificationSettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckRefreshAll(&to);
}

void NotificationSettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    RefreshOnOffs();
}

void NotificationSettingsView::OnMaskUpdated(NotificationFamily, NotificationFamily, NotificationFamily)
{
    // The three masks passed in are left unused and the model is read whole, because one family's
    // change can also flip the overall switch.
    RefreshAll();
}

void NotificationSettingsView::OnOverallToggle(bool isOn)
{
    // Off is the value-initialised enum, which is zero and so has no family's bit. The command
    // carries a whole mask, so earlier choices for single families play no part in it.
    const NotificationFamily mask = isOn ? NotificationFamily::ALL : NotificationFamily{};
    Dispatch(UpdateNotificationMaskCommand{.notificationMask = mask});
}

void NotificationSettingsView::OnEnergyToggle(bool isOn)
{
    Toggle(NotificationFamily::ENERGY, isOn);
}

void NotificationSettingsView::OnStoreToggle(bool isOn)
{
    Toggle(NotificationFamily::STORE, isOn);
}

void NotificationSettingsView::OnPvpToggle(bool isOn)
{
    Toggle(NotificationFamily::PVP, isOn);
}

void NotificationSettingsView::OnInactivityToggle(bool isOn)
{
    Toggle(NotificationFamily::INACTIVITY, isOn);
}

void NotificationSettingsView::OnEventToggle(bool isOn)
{
    Toggle(NotificationFamily::EVENT, isOn);
}

void NotificationSettingsView::OnInboxToggle(bool isOn)
{
    Toggle(NotificationFamily::INBOX, isOn);
}

void NotificationSettingsView::Toggle(NotificationFamily family, bool isOn)
{
    // Sends the wanted state rather than a request to flip, so sending it twice asks for the same
    // result.
    Dispatch(ToggleNotificationCommand{.notificationType = family, .isOn = isOn});
}

void NotificationSettingsView::DisplayBitFlagSet(int flagSet)
{
    // Keeps the low 16 bits: 0x10001 becomes 0x0001.
    const auto mask = static_cast<uint16_t>(flagSet);
    std::string lines;
    for (const NotificationFamily family : EnumValues<NotificationFamily>()) {
        const auto bits = static_cast<uint16_t>(family);
        // An entry made of several bits counts as set only if all of them are there: with bits
        // 0b0110, a mask of 0b0010 gives 0b0010 and prints false. An entry of value zero would
        // print true for any mask.
        lines += fmt::format("{0} is set : {1}\n", EnumName(family), (mask & bits) == bits);
    }
    LiveLogger::Log(lines + "\n");
}

} // namespace Halberd
