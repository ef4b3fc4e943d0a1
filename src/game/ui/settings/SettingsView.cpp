/*
 * Runs the frame of the settings screen: it shows or hides the root as the application state
 * changes, and shows one tab area at a time. OnCustomTesselReady fetches the models, sets up
 * buttons, tiles and listeners, and ends with a check of the current state. Entering the settings
 * state opens the general tab again. A clicked tile and the state check both end in TabSwitched,
 * which remembers its last tab in _previousSelectedTab. Button titles are set anew at each
 * language change.
 */
#include "game/ui/settings/SettingsView.h"

#include "engine/scene/SceneObject.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/system/consent/GDPRPopup.h"
#include "game/ui/system/downloads/DownloadAllPopup.h"
#include "game/ui/system/widgets/ShellWidgets.h"

namespace Halberd {

namespace {

/// Tiles past this many take no part.
constexpr int MAX_TILE_COUNT = SettingsView::LAST_TAB_INDEX + 1;

} // namespace

void SettingsView::Describe(TypeBuilder<SettingsView>& type)
{
    type.Field("privacySettingsButton", &Self::_privacySettingsButton).Required();
    type.Field("creditsButton", &Self::_creditsButton).Required();
    type.Field("downloadAllButton", &Self::_downloadAllButton).Required();
    type.Field("root", &Self::_root).Required();
    type.Field("generalTabParent", &Self::_generalTabParent).Required();
    type.Field("graphicTabParent", &Self::_graphicTabParent).Required();
    type.Field("contactTabParent", &Self::_contactTabParent).Required();
    type.Field("notificationTabParent", &Self::_notificationTabParent).Required();
    type.Field("onlineTabParent", &Self::_onlineTabParent).Required();
    // Not required, unlike the other fields: a scene may give fewer tiles than there are tabs, or
    // none, and the code compares with the count before it indexes the list.
    type.Field("settingTileList", &Self::_settingTileList);
    type.Method("OpenTermOfUse", &Self::OpenTermOfUse);
    type.Method("OpenEULA", &Self::OpenEULA);
    type.Method("OpenPrivacyPolicy", &Self::OpenPrivacyPolicy);
}

void SettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _uiModel = GetTesselModel<UIModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _localizationModel = GetModel<LocalizationModel>();
    InitializationComplete();
}

void SettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The model is fetched in OnCustomTesselReady, so it is still unset if the view is destroyed
    // before that ran.
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
}

void SettingsView::InitializationComplete()
{
    InitPrivacyButtons();
    InitSettingTiles();
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});

    const bool offersDownloadAll = IS_DOWNLOAD_ALL_BUNDLES_ENABLED && Bundles::Instance().Enabled();
    _downloadAllButton->Owner().SetActive(offersDownloadAll);
    if (offersDownloadAll) {
        _downloadAllButton->InitButton();
        RefreshDownloadButton();
    }
    // Comes last because it opens a tab and uses the tiles and the download button set up above.
    // The listener reports only later changes, so the state that holds now must be asked for. If
    // that is the settings state and all bundles are loaded, the button made active above is
    // hidden again.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void SettingsView::InitPrivacyButtons()
{
    _privacySettingsButton->Owner().SetActive(true);
    _creditsButton->Owner().SetActive(true);
    _privacySettingsButton->InitButton();
    _creditsButton->InitButton();
    RefreshPrivacyButtons();
}

void SettingsView::InitSettingTiles()
{
    // The shorter of the two limits wins: a list of 3 tiles gets indexes 0 to 2, a list of 7 only
    // 0 to 4.
    for (int index = 0; index < MAX_TILE_COUNT && index < Count(_settingTileList); ++index) {
        SettingTileWidget& tile = *_settingTileList[index];
        tile.Init(index);
        tile.onTileClicked.Bind({this, &Self::TabSwitched});
    }
}

/// Removing first keeps a language change from binding a callback twice.
void SettingsView::RefreshPrivacyButtons()
{
    _privacySettingsButton->RemoveStateListener(0, {this, &Self::OnPrivacySettingsClicked});
    _creditsButton->RemoveStateListener(0, {this, &Self::OnCreditsClicked});
    _privacySettingsButton->SetState(
        0, {.callback = {this, &Self::OnPrivacySettingsClicked}, .title = "PRIVACY_SETTINGS"_key.GetReadable(true)});
    _creditsButton->SetState(0,
                             {.callback = {this, &Self::OnCreditsClicked}, .title = "CREDITS"_key.GetReadable(true)});
}

void SettingsView::RefreshDownloadButton()
{
    // Removed before it is set, as with the privacy buttons, because this runs again at each
    // language change.
    _downloadAllButton->RemoveStateListener(0, {this, &Self::OnDownloadAllClicked});
    _downloadAllButton->SetState(
        0, {.callback = {this, &Self::OnDownloadAllClicked}, .title = "DOWNLOAD_ALL_TITLE"_key.GetReadable()});
}

void SettingsView::CheckViewActivate(const StateController* state)
{
    // No state at all counts as being outside the settings, so the screen is hidden.
    if (!state || !state->Is<SettingsState>()) {
        _root->SetActive(false);
        return;
    }
    if (Bundles::Instance().Enabled()) {
        // Asked at each entry, since bundles may have been loaded since the last visit.
        ShowDownloadAllButtonIfBundlesAreMissing();
    }
    _root->SetActive(true);
    TabSwitched(GENERAL_TAB_INDEX);
}

void SettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void SettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    RefreshDownloadButton();
    RefreshPrivacyButtons();
}

// Compares each area with the one index, so at most one is on, and an index that matches no tab
// turns all of them off. Going from tab 1 to tab 4 deselects tile 1, selects tile 4 and stores 4
// for the next switch. The index must not be negative.
void SettingsView::TabSwitched(int tabNumber)
{
    _generalTabParent->SetActive(tabNumber == GENERAL_TAB_INDEX);
    _graphicTabParent->SetActive(tabNumber == GRAPHIC_TAB_INDEX);
    _contactTabParent->SetActive(tabNumber == CONTACT_TAB_INDEX);
    _notificationTabParent->SetActive(tabNumber == NOTIFICATION_TAB_INDEX);
    _onlineTabParent->SetActive(tabNumber == ONLINE_TAB_INDEX);

    // A tab without its tile can still be shown; only the tiles that exist light up.
    if (_previousSelectedTab < Count(_settingTileList)) {
        // Deselecting comes before selecting, so that choosing the tab that is already open leaves
        // its tile selected.
        _settingTileList[_previousSelectedTab]->DeselectTile();
    }
    if (tabNumber < Count(_settingTileList)) {
        _settingTileList[tabNumber]->SelectTile();
    }
    _previousSelectedTab = tabNumber;
}

/// The back key would leave the settings under the consent popup.
void SettingsView::OnPrivacySettingsClicked(int)
{
    _uiModel->isUIAllowingBackButton = false;
    GDPRPopup::Open()->closed.Add({this, &Self::OnPrivacyPopupClosed});
}

void SettingsView::OnPrivacyPopupClosed(IPopup&)
{
    // Gives back what OnPrivacySettingsClicked took away; without this the back button would stay
    // blocked after the popup has gone.
    _uiModel->isUIAllowingBackButton = true;
}

void SettingsView::OnCreditsClicked(int)
{
    _stateProxyService->ChangeState<CreditsState>();
}

void SettingsView::OnDownloadAllClicked(int)
{
    ShowDownloadAllPopup();
}

void SettingsView::ShowDownloadAllPopup()
{
    // Once the popup closes, the bundles are checked again, so the button goes away if everything
    // has been loaded by then.
    DownloadAllPopup::Open(YesNoPopupContext())->closed.Add({this, &Self::OnDownloadAllPopupClosed});
}

void SettingsView::OnDownloadAllPopupClosed(IPopup&)
{
    ShowDownloadAllButtonIfBundlesAreMissing();
}

void SettingsView::ShowDownloadAllButtonIfBundlesAreMissing()
{
    // Works both ways: one bundle still to load makes the button active, none left makes it
    // inactive.
    _downloadAllButton->Owner().SetActive(!Bundles::Instance().AllBundlesLoaded());
}

void SettingsView::OpenTermOfUse(int)
{
    // The address is read from the deployment settings at the moment of the click, here and in the
    // two methods below, so the view holds no copy.
    ApplicationModel::OpenURL(Global<DeploymentSettings>().termsOfUseUrl);
}

void SettingsView::OpenEULA(int)
{
    ApplicationModel::OpenURL(Global<DeploymentSettings>().eulaUrl);
}

void SettingsView::OpenPrivacyPolicy(int)
{
    ApplicationModel::OpenURL(Global<DeploymentSettings>().privacyPolicyUrl);
}

} // namespace Halberd
