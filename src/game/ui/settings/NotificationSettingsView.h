#pragma once

#include "game/data/notifications/NotificationConfig.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class LocalizationModel;
class NotificationsModel;
class OnOffWidget;
struct CultureInfoEx;

/// One switch for every family of notifications, and one over all of them. The view only asks: the notification
/// service changes the mask, and the switches follow the mask.
class NotificationSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(NotificationSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<NotificationSettingsView>& type);

    void RefreshAll();

    /// Logs which families a mask allows, for debugging.
    static void DisplayBitFlagSet(int flagSet);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void RefreshOnOffs();
    void CheckRefreshAll(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    void OnMaskUpdated(NotificationFamily oldMask, NotificationFamily newMask, NotificationFamily difference);

    void OnOverallToggle(bool isOn);
    void OnEnergyToggle(bool isOn);
    void OnStoreToggle(bool isOn);
    void OnPvpToggle(bool isOn);
    void OnInactivityToggle(bool isOn);
    void OnEventToggle(bool isOn);
    void OnInboxToggle(bool isOn);
    void Toggle(NotificationFamily family, bool isOn);

    /// The switches, overall first, then the families in the order of their bits.
    std::vector<OnOffWidget*> Switches() const;

    Handle<OnOffWidget> _overallOnOff;
    Handle<OnOffWidget> _energyOnOff;
    Handle<OnOffWidget> _storeOnOff;
    Handle<OnOffWidget> _pvpOnOff;
    Handle<OnOffWidget> _inactivityOnOff;
    Handle<OnOffWidget> _eventOnOff;
    Handle<OnOffWidget> _inboxOnOff;
    Handle<NotificationsModel> _notificationModel;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
