#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class IPopup;
}

namespace Halberd {

class BattleModel;
class BattlePauseService;
class ButtonsModel;
class GamePausePopup;
class HB_BaseButton;
class LifetimeModel;
class TutorialModel;

/// The battle's pause button, and the bridge from the device's focus and pause to the battle's pause. A tap, or the
/// game losing the device while the battle runs, pauses the battle as the player, which opens the pause popup; the
/// player's resume closes it. There is at most one such pause and one popup, and only a pause that the player holds is
/// ever released here: coming back to the game leaves the popup open until the player resumes from it.
class GamePauseView final : public VantorComplientView
{
    DECLARE_TYPE(GamePauseView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GamePauseView>& type);

    /// Follows the focus off the phone too, as on a phone.
    bool IS_EDITOR_PAUSE_ENABLED = false;

    bool IsPopupDisplayed() const { return isPopupDiplayed; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;

    void OnPauseClicked(int state);
    void OnBattleStateChanged(BattleStateType state);
    void OnBattlePausedByUser();
    void OnBattleResumedByUser();
    void OnPopupClosed(Vantor::IPopup& popup);
    void ApplyDevicePause(bool isPaused);
    bool FollowsFocus() const;

    Handle<HB_BaseButton> gamePauseButton;
    Handle<BattleModel> battleModel;
    Handle<BattlePauseService> battlePauseService;
    Handle<TutorialModel> tutorialModel;
    Handle<ButtonsModel> buttonsModel;
    Handle<LifetimeModel> lifetimeModel;
    Handle<GamePausePopup> _popup;
    bool isPausedOrUnfocused = false;
    bool isPopupDiplayed = false;
    /// Between the player's pause and the player's resume, whoever asked for them.
    bool _isUserPauseHeld = false;
};

} // namespace Halberd
