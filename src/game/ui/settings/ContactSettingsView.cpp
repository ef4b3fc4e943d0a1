/*
 * Shows the player's copyable id and runs the button that leads to support. OnCustomTesselReady
 * gathers the models, then InitializationComplete wires the buttons and listens for changes of
 * services, language and state; entering SettingsState starts the routine that shows the id. A
 * click on support opens the community link if the online services have not started, and otherwise
 * creates a support page, fills it and shows it. _manager and _isSupdeskOpened track that page
 * between them, and OnUpdate watches both to give the back key back once the page has gone.
 */
#include "game/ui/settings/ContactSettingsView.h"

#include "engine/device/Application.h"
#include "engine/input/Clipboard.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/online/support/SupdeskEnvironment.h"
#include "game/ui/popups/dialogs/Dialogs.h"
#include "game/ui/support/SupdeskCreator.h"
#include "game/ui/support/SupdeskManager.h"

namespace Halberd {

namespace {

/// Stands for the profile id until it is known.
constexpr char UNKNOWN_PROFILE_MARK[] = "//???";
constexpr char PROFILE_SEPARATOR[] = "//";

/// What the profile id is away from a device, where there is no support to reach.
constexpr char NO_PROFILE_ID[] = "N/A";

// These numbers tell OnCopyButtonClicked which button was used. The lambdas pass them on and drop
// the number that the button itself reports.
constexpr int COPY_BUTTON = 0;
constexpr int GUID_APPLY_BUTTON = 2;

// Asked anew at each use, since the status can change while the view lives.
bool AreOnlineServicesStarted()
{
    return QorvservicesManager::Instance().Status() == QorvservicesStatus::Initialized;
}

} // namespace

void ContactSettingsView::Describe(TypeBuilder<ContactSettingsView>& type)
{
    type.Field("gamerIdValue", &Self::_gamerIdValue).Required();
    type.Field("CopyButton", &Self::_copyButton).Required();
    type.Field("guidApplyButton", &Self::_guidApplyButton).Required();
    type.Field("contactSupportButton", &Self::_contactSupportButton).Required();
    type.Field("guidSwitcherRoot", &Self::_guidSwitcherRoot).Required();
    type.Field("guidSwitcher", &Self::_guidSwitcher).Required();
    type.Field("canvasForSupdesk", &Self::_canvasForSupdesk).Required();
}

void ContactSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // The creator is looked up on the view's own object, so the two components have to sit
    // together.
    _supdeskCreator = &Owner().RequireComponent<SupdeskCreator>();
    _playerModel = GetModel<PlayerModel>();
    _trackingModel = GetModel<TrackingModel>();
    _localizationModel = GetModel<LocalizationModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _applicationModel = GetTesselModel<ApplicationModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    QorvservicesManager::Instance().initializedEvent.Bind({this, &Self::QorvservicesInitializedHandler});
    // Comes last because it binds to the models fetched above and may at once start the refresh
    // that reads the player's name.
    InitializationComplete();
}

/// A page that goes with the screen gives the back key back too.
void ContactSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Tests the flag first, because only a page that was opened has switched the back key off;
    // otherwise the key's setting is not this view's to change.
    if (_isSupdeskOpened && _uiModel) {
        _uiModel->isUIAllowingBackButton = true;
    }
    QorvservicesManager::Instance().initializedEvent.UnbindAll(this);
    // The handle is still empty if the view goes before OnCustomTesselReady has filled it.
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
}

void ContactSettingsView::InitializationComplete()
{
    _copyButton->InitButton();
    _copyButton->SetState(0, {.callback = {this, [this](int) { OnCopyButtonClicked(COPY_BUTTON); }}});
    _copyButton->RefreshIconColor(CustomColorHelper::PUR_BLACK);
    _guidApplyButton->InitButton();
    _guidApplyButton->SetState(0, {.callback = {this, [this](int) { OnCopyButtonClicked(GUID_APPLY_BUTTON); }}});
    _guidApplyButton->RefreshIconColor(CustomColorHelper::PUR_BLACK);
    _guidSwitcherRoot->SetActive(IS_GUID_SWITCH_ENABLED);
    _contactSupportButton->InitButton();
    RefreshTexts();
    // Called by hand with the present status, so that the title is right even if the services
    // started before the handler was bound. It must follow RefreshTexts, which sets the title for
    // working support whatever the status.
    QorvservicesInitializedHandler(AreOnlineServicesStarted());
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Entering a state is reported only to those already listening, so a view made while the
    // settings are open has to look at the current state itself.
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

void ContactSettingsView::RefreshTexts()
{
    // A change of language runs this again, so the earlier listener is taken off before state 0
    // receives the same callback with a newly translated title.
    _contactSupportButton->RemoveStateListener(0, {this, &Self::OnContactSupportClicked});
    _contactSupportButton->SetState(
        0, {.callback = {this, &Self::OnContactSupportClicked}, .title = "CONTACT_SUPPORT"_key.GetReadable(true)});
}

/// Without the online services, or where the platform's services are not, the button leads to the community instead.
void ContactSettingsView::QorvservicesInitializedHandler(bool success)
{
    const bool canReachSupport = success && Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED;
    _contactSupportButton->RefreshTitle(canReachSupport ? "CONTACT_SUPPORT"_key.GetReadable()
                                                        : "MOTD_TYPE_DISCORD_TITLE"_key.GetReadable());
}

void ContactSettingsView::CheckRefreshAll(const StateController* state)
{
    // A null state is accepted and refreshes nothing.
    if (state && state->Is<SettingsState>()) {
        RefreshAll();
    }
}

void ContactSettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckRefreshAll(&to);
}

void ContactSettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    RefreshTexts();
}

// The view's tab may be hidden while the id is awaited, which would end a routine of the component: the routine lives
// with the view instead.
void ContactSettingsView::RefreshAll()
{
    Base::StartRoutine(static_cast<const Object&>(*this), RefreshPlayerIdentifier());
}

Task<> ContactSettingsView::RefreshPlayerIdentifier()
{
    // The name appears at once with the unknown mark, because the profile id may take a while; the
    // second call then replaces the whole text and the copied id together.
    ShowGamerId(UNKNOWN_PROFILE_MARK);
    const std::string profileId = co_await TrackingModel::KelvaProfileID();
    ShowGamerId(PROFILE_SEPARATOR + profileId);
}

/// The name and number read as beside every other name, but the id that the player copies stays plain.
void ContactSettingsView::ShowGamerId(std::string_view profile)
{
    const std::string uniqueName = _playerModel->PlayerUniqueName();
    _gamerId = uniqueName + std::string(profile);
    _gamerIdValue->SetText(PlayerNames::Shown(uniqueName) + std::string(profile));
}

void ContactSettingsView::OnCopyButtonClicked(int buttonClicked)
{
    // Away from a device a click on copy leaves the clipboard untouched.
    if (buttonClicked == COPY_BUTTON && Global<SharedSymbols>().IS_ON_DEVICE) {
        Global<Clipboard>().SetText(_gamerId);
    }
}

void ContactSettingsView::OnContactSupportClicked(int)
{
    // Support needs a routine because the profile id is awaited. It is started on the view in the
    // same way as the refresh of the id.
    Base::StartRoutine(static_cast<const Object&>(*this), ContactSupport());
}

Task<> ContactSettingsView::ContactSupport()
{
    if (!AreOnlineServicesStarted()) {
        OpenExternalLink();
        co_return;
    }
    SupdeskManager& manager = _supdeskCreator->Create(*_canvasForSupdesk);
    // The handle is kept as well as the reference because the page can be destroyed during the
    // wait below; the handle then reads as empty, while the reference would dangle.
    _manager = &manager;
    manager.environment = SupdeskEnvironment::Name();
    manager.supdeskUID = Global<DeploymentSettings>().supdeskUid;
    manager.country = _playerProgressionModel->country;
    manager.language = _localizationModel->Culture().Iso();
    manager.payer = true;
    manager.inGamePlayerID = _playerProgressionModel->id;
    const std::string kelvaId = co_await TrackingModel::KelvaProfileID();
    // The page went away during the wait, so there is nothing left to fill or show. From here on
    // the page is reached through the handle.
    if (!_manager) {
        co_return;
    }
    _manager->kelvaID = kelvaId;

    // The "N/A" id needs its own test: it is not empty, so HasAllRequiredData alone would let it
    // through.
    if (!HasAllRequiredData(*_manager) || _manager->kelvaID == NO_PROFILE_ID) {
        OnContactSupportLocked();
        // A page that was never shown goes with its scene object too.
        _manager->setAutonomous(true);
        _manager->discardSupdesk();
        co_return;
    }
    _applicationModel->supportContacted.Execute();
    // The back key stays off until the page has gone.
    _uiModel->isUIAllowingBackButton = false;
    // Set only on the path that shows the page. A page discarded above never counts as opened, so
    // OnUpdate does not touch the back key for it.
    _isSupdeskOpened = true;
    _supdeskCreator->Show(*_manager);
}

// One empty string is enough to refuse the page. The payer flag takes no part in the test.
bool ContactSettingsView::HasAllRequiredData(const SupdeskManager& manager)
{
    return !manager.environment.empty() && !manager.supdeskUID.empty() && !manager.country.empty() &&
           !manager.language.empty() && !manager.inGamePlayerID.empty() && !manager.kelvaID.empty();
}

void ContactSettingsView::OnUpdate()
{
    ListenForSupdeskClosing();
}

void ContactSettingsView::ListenForSupdeskClosing()
{
    // The flag with an empty handle means that the opened page has been destroyed. Clearing the
    // flag makes the back key return once for each page, not on every update.
    if (_isSupdeskOpened && !_manager) {
        _isSupdeskOpened = false;
        _uiModel->isUIAllowingBackButton = true;
    }
}

void ContactSettingsView::OnContactSupportLocked()
{
    // Explains the refusal and offers the community page through the confirm button, so the player
    // still has somewhere to turn.
    YesPopup::Open({
        {
            .title = "UNKNOWN_ERROR_TITLE"_key.GetReadable(true),
            .description = "FLOATING_GENERIC_FORBIDDEN"_key.GetReadable(true),
            .confirmButtonTitle = "MAINTENANCE_DISCORD_BUTTON"_key.GetReadable(),
        },
        {this, &Self::OpenExternalLink},
    });
}

/// Straight to the platform, without the notice of ApplicationModel::OpenURL.
void ContactSettingsView::OpenExternalLink()
{
    Global<Application>().OpenUrl(Global<DeploymentSettings>().communityUrl);
}

} // namespace Halberd
