#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;
class LocalizationModel;
class SocialModel;
class UIModel;
struct CultureInfoEx;

/// The player's link to the platform's game service: the Play Games sign-in and sign-out, with the status, in a build
/// for Android; the Game Center achievements, and a reset of them behind a build switch, in one for iOS. The game
/// server hears of each sign-in and sign-out.
class OnlineSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(OnlineSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<OnlineSettingsView>& type);

    void RefreshAll();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void RefreshSocialText();
    void RefreshAndroidButton();
    void RefreshIosButton();
    void CheckRefreshAll(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnLocalizationUpdated(const CultureInfoEx& culture);

    void OnGooglePlayButtonClicked(int);
    void OnGooglePlayLogout();
    void OnGooglePlayLoggedIn();
    /// Ends a sign-in, whether it worked or not.
    void FinalizeLogin();
    void OnGameCenterButtonClicked(int);
    void OnResetAchievementsClicked(int);

    Handle<CustomText> _googlePlayStatus;
    Handle<CustomText> _socialText;
    Handle<HB_StandardButton> _socialButton;
    Handle<HB_StandardButton> _resetAchievemntsButton;
    Handle<UIModel> _uiModel;
    Handle<SocialModel> _socialModel;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
