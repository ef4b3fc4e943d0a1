/*
 * Lets the player resume or give up a paused battle, and decides in one place whether closing the
 * popup sets the battle running. Both buttons close the popup, and the closed event leads to
 * OnPopupClosed, which resumes through the pause service while _resumesOnClose is still true. The
 * flag is cleared after that, so one popup resumes the battle at most once.
 */
#include "game/ui/popups/battle/GamePausePopup.h"

#include "framework/core/GameAccessor.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/flow/events/BattleEvents.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {

void GamePausePopup::Describe(TypeBuilder<GamePausePopup>& type)
{
    type.Field("resumeButton", &Self::_resumeButton).Required();
    type.Field("giveUpButton", &Self::_giveUpButton).Required();
}

void GamePausePopup::Initialize()
{
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _battlePauseService = GetTesselService<BattlePauseService>();
    _resumeButton->InitButton();
    _giveUpButton->InitButton();
    _resumeButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnResumeButtonPress},
                                                      .title = "RESUME_BATTLE"_key.GetReadable(true)});
    _giveUpButton->SetState(ButtonStateEnum::BAD_ACTION,
                            {.callback = {this, &Self::OnGiveUpButtonPress}, .title = "ABANDON"_key.GetReadable(true)});
    // The give-up button is described for two states under the same title. This one has no
    // callback, and EnableGiveUpButton picks between them.
    _giveUpButton->SetState(ButtonStateEnum::DISABLED, {.title = "ABANDON"_key.GetReadable(true)});
    _resumeButton->ChangeState(ButtonStateEnum::NORMAL);

    // The first battles teach the game, and may not be given up.
    const ApplicationMode mode = ApplicationModel::Mode();
    // Outside GAME mode the tutorial is not asked and the button is enabled; in GAME with the
    // forced tutorial unfinished it is disabled.
    EnableGiveUpButton(mode != ApplicationMode::GAME || _tutorialModel->IsForcedTutorialComplete());
    // Removed before it is added, so running Initialize again still leaves a single subscription.
    closed.Remove({this, &Self::OnPopupClosed});
    closed.Add({this, &Self::OnPopupClosed});
}

void GamePausePopup::EnableGiveUpButton(bool enable)
{
    _giveUpButton->ChangeState(enable ? ButtonStateEnum::BAD_ACTION : ButtonStateEnum::DISABLED);
}

void GamePausePopup::CloseForEndedPause()
{
    // Cleared before Close, and even if the popup is already closing, so a closed event still to
    // come resumes nothing.
    _resumesOnClose = false;
    if (!IsClosing()) {
        Close();
    }
}

void GamePausePopup::OnResumeButtonPress(int)
{
    if (!IsClosing()) {
        Close();
    }
}

void GamePausePopup::OnGiveUpButtonPress(int)
{
    // The battle runs again before it is given up, so that it is not left paused.
    if (!IsClosing()) {
        Close();
    }
    DispatchTessel(this, New<GamePauseEvent>(GamePauseEvent::GIVE_UP_EVENT));
}

void GamePausePopup::OnPopupClosed(IPopup&)
{
    closed.Remove({this, &Self::OnPopupClosed});
    if (_resumesOnClose && _battlePauseService) {
        _battlePauseService->UserResumeBattle();
    }
    _resumesOnClose = false;
}

} // namespace Halberd
