#pragma once

#include "framework/popups/BasePopup.h"
#include "game/online/social/PlatformSignInPrompt.h"

namespace Halberd {

class CustomText;
class GooglePlayGamesModel;
class HB_BaseButton;
class HB_StandardButton;
class SocialConnectModel;
class UIModel;

/// Asks the player whether to sign in to Play Games. Yes signs in behind the loading overlay and, once signed in,
/// links the account on the game server; a failure is told in a dialog of its own.
class GPGSLoginPopup final : public BasePopup<GPGSLoginPopup>, public PlatformSignInPrompt
{
    DECLARE_TYPE(GPGSLoginPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GPGSLoginPopup>& type);

    int Priority() const override { return PopupPriority::MID; }

private:
    void Initialize() override;
    void OnDestroy() override;
    void OnConfirmClicked(int);
    void OnCancelClicked(int);
    void OnSignedIn();
    void OnSignInFailed();
    void UnbindSignIn();

    Handle<HB_BaseButton> _confirmButton;
    Handle<HB_StandardButton> _cancelButton;
    Handle<CustomText> _title;
    Handle<CustomText> _description;

    Handle<UIModel> _uiModel;
    Handle<SocialConnectModel> _socialConnectModel;
    Handle<GooglePlayGamesModel> _googlePlayGamesModel;
};

} // namespace Halberd
