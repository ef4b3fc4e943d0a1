#pragma once

#include "base/tasks/Task.h"

#include "game/net/bridge/VantorComplientView.h"
#include <string>

namespace Engine {
class InputField;
} // namespace Engine

namespace Halberd {

class ApplicationModel;
class CustomText;
class HB_StandardButton;
class HB_StandardIconButton;
class LocalizationModel;
class PlayerModel;
class PlayerProgressionModel;
class SupdeskCreator;
class SupdeskManager;
class TrackingModel;
class UIModel;
struct CultureInfoEx;

/// The player's identifier, which the player can copy, and the way to the maker's support: the ticket page inside the
/// game while the online services run, the community page otherwise.
class ContactSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(ContactSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ContactSettingsView>& type);

    /// The developer identity editor, which this game does not offer.
    static constexpr bool IS_GUID_SWITCH_ENABLED = false;

    /// The player's unique name, then the analytics profile id once it is known.
    void RefreshAll();

    static bool HasAllRequiredData(const SupdeskManager& manager);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void InitializationComplete();
    void RefreshTexts();
    void QorvservicesInitializedHandler(bool success);
    void CheckRefreshAll(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    Task<> RefreshPlayerIdentifier();
    /// Shows the player's name and number followed by the profile's part of the id.
    void ShowGamerId(std::string_view profile);

    void OnCopyButtonClicked(int buttonClicked);
    void OnContactSupportClicked(int);
    Task<> ContactSupport();
    void ListenForSupdeskClosing();
    void OnContactSupportLocked();
    void OpenExternalLink();

    Handle<CustomText> _gamerIdValue;
    /// The player's name and number and the tracking profile's id, as the copy button copies them.
    std::string _gamerId;
    Handle<HB_StandardIconButton> _copyButton;
    Handle<HB_StandardIconButton> _guidApplyButton;
    Handle<HB_StandardButton> _contactSupportButton;
    Handle<SceneObject> _guidSwitcherRoot;
    Handle<InputField> _guidSwitcher;
    Handle<SceneObject> _canvasForSupdesk;

    Handle<UIModel> _uiModel;
    Handle<TrackingModel> _trackingModel;
    Handle<PlayerModel> _playerModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ApplicationModel> _applicationModel;
    Handle<LocalizationModel> _localizationModel;
    Handle<SupdeskCreator> _supdeskCreator;
    /// The page last made, while it lives.
    Handle<SupdeskManager> _manager;
    bool _isSupdeskOpened = false;
};

} // namespace Halberd
