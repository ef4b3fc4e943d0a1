#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class IPopup;
} // namespace Vantor

namespace Halberd {

class ApplicationStateProxyService;
class HB_StandardButton;
class LocalizationModel;
class SettingTileWidget;
class UIModel;
struct CultureInfoEx;

/// The frame of the settings screen: a row of tiles that switches between five tab areas, and the privacy, credits and
/// download-all buttons. What each tab shows belongs to the tab's own views.
class SettingsView final : public VantorComplientView
{
    DECLARE_TYPE(SettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SettingsView>& type);

    // Tab indexes, which are also those of the tiles.
    static constexpr int GENERAL_TAB_INDEX = 0;
    static constexpr int GRAPHIC_TAB_INDEX = 1;
    static constexpr int CONTACT_TAB_INDEX = 2;
    static constexpr int NOTIFICATION_TAB_INDEX = 3;
    static constexpr int ONLINE_TAB_INDEX = 4;
    static constexpr int LAST_TAB_INDEX = 4;

    /// With the bundle manager's own switch, whether the screen offers to download every bundle.
    static constexpr bool IS_DOWNLOAD_ALL_BUNDLES_ENABLED = true;

    void TabSwitched(int tabNumber);

    // Bound to controls of the scene. Each opens one of the maker's pages.
    void OpenTermOfUse(int);
    void OpenEULA(int);
    void OpenPrivacyPolicy(int);

    void RefreshAll() {}

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void InitPrivacyButtons();
    void InitSettingTiles();
    void RefreshPrivacyButtons();
    void RefreshDownloadButton();
    void CheckViewActivate(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnLocalizationUpdated(const CultureInfoEx& culture);

    void OnPrivacySettingsClicked(int);
    void OnPrivacyPopupClosed(IPopup& popup);
    void OnCreditsClicked(int);
    void OnDownloadAllClicked(int);
    void ShowDownloadAllPopup();
    void OnDownloadAllPopupClosed(IPopup& popup);
    void ShowDownloadAllButtonIfBundlesAreMissing();

    Handle<HB_StandardButton> _privacySettingsButton;
    Handle<HB_StandardButton> _creditsButton;
    Handle<HB_StandardButton> _downloadAllButton;
    Handle<SceneObject> _root;
    Handle<SceneObject> _generalTabParent;
    Handle<SceneObject> _graphicTabParent;
    Handle<SceneObject> _contactTabParent;
    Handle<SceneObject> _notificationTabParent;
    Handle<SceneObject> _onlineTabParent;
    /// In tab order.
    std::vector<Handle<SettingTileWidget>> _settingTileList;

    int _previousSelectedTab = 0;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<LocalizationModel> _localizationModel;
    Handle<UIModel> _uiModel;
};

} // namespace Halberd
