#pragma once

#include "framework/popups/BasePopup.h"

namespace Halberd {

class BattleModel;
class BattlePauseService;
class HB_StandardButton;
class TutorialModel;

/// Shown while the player has paused the battle: it resumes the battle or gives it up. Every close lets the battle run
/// on once, unless the pause had already ended when it closed.
class GamePausePopup final : public BasePopup<GamePausePopup>
{
    DECLARE_TYPE(GamePausePopup, BasePopup);

public:
    static void Describe(TypeBuilder<GamePausePopup>& type);

    int Priority() const override { return PopupPriority::MID; }

    /// BAD_ACTION when enabled, DISABLED otherwise.
    void EnableGiveUpButton(bool enable);

    /// Closes the popup for a pause that has ended elsewhere, so that its close resumes nothing.
    void CloseForEndedPause();

private:
    void Initialize() override;

    void OnResumeButtonPress(int state);
    void OnGiveUpButtonPress(int state);
    void OnPopupClosed(IPopup& popup);

    Handle<HB_StandardButton> _resumeButton;
    Handle<HB_StandardButton> _giveUpButton;
    Handle<TutorialModel> _tutorialModel;
    Handle<BattleModel> _battleModel;
    Handle<BattlePauseService> _battlePauseService;
    bool _resumesOnClose = true;
};

} // namespace Halberd
