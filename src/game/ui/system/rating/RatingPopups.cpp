/*
 * Holds two popups that ask for the player's opinion. The store popup offers three answers; never
 * and now each dispatch a command and close it. Its OnUpdate also serves a simulation mode, driven
 * by switches among its described fields. The question popup keeps its confirm button locked until
 * the rating widget reports a first click, and until then a press on that button points the player
 * to the stars.
 */
#include "game/ui/system/rating/RatingPopups.h"

#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/meta/store-rating/StoreRatingCommands.h"
#include "game/ui/system/rating/RatingWidgets.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// The character of the messages of the day who asks.
constexpr char PICTURE_CHARACTER[] = "Officer";

} // namespace

void StoreRatingPopup::Describe(TypeBuilder<StoreRatingPopup>& type)
{
    type.Field("buttonNever", &StoreRatingPopup::_buttonNever).Required();
    type.Field("buttonLater", &StoreRatingPopup::_buttonLater).Required();
    type.Field("buttonNow", &StoreRatingPopup::_buttonNow).Required();
    type.Field("picture", &StoreRatingPopup::_picture).Required();
    // These four serve only the simulation in OnUpdate, so a template may leave them out.
    type.Field("test", &StoreRatingPopup::_test);
    type.Field("reset", &StoreRatingPopup::_reset);
    type.Field("setText", &StoreRatingPopup::_setText);
    type.Field("text", &StoreRatingPopup::_text);
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The format is not a compile-time constant, hence fmt::runtime: a malformed one would fail
// here, when run, and not in the build.
const std::string& StoreRatingPopup::PicturePath()
{
    static const std::string path =
        fmt::format(fmt::runtime(PathHelper::MOTD_CHARACTERS_PICTURE_PATH_FORMAT), PICTURE_CHARACTER);
    return path;
}

void StoreRatingPopup::Initialize()
{
    // Gives each button a single state and enters it at once. The state must be registered before
    // ChangeState selects it, and using one parameter for both keeps them the same.
    const auto initAnswer = [this](HB_StandardButton& button, ButtonStateEnum state,
                                   void (StoreRatingPopup::*answer)(int)) {
        button.InitButton();
        button.SetState(state, {.callback = {this, answer}});
        button.ChangeState(state);
    };
    initAnswer(*_buttonNever, ButtonStateEnum::NORMAL, &StoreRatingPopup::OnNever);
    initAnswer(*_buttonLater, ButtonStateEnum::NORMAL, &StoreRatingPopup::OnLater);
    initAnswer(*_buttonNow, ButtonStateEnum::CALL_TO_ACTION, &StoreRatingPopup::OnNow);

    // The pictures of the messages of the day may not have arrived; the template's stays until they have.
    if (const Ref<Sprite> picture = Assets().Load<Sprite>(PicturePath())) {
        _picture->SetSprite(picture);
    }
}

void StoreRatingPopup::OnUpdate()
{
    if (!Global<SharedSymbols>().IS_PLAYSTORE_RATING_PROMPT_SIMULATION_ENABLED) {
        return;
    }
    // Each switch is read and cleared in one step. OnUpdate runs again and again, so a switch left
    // on would repeat its action at every update; this way, setting it once acts once.
    if (std::exchange(_test, false)) {
        Dispatch(TryShowStoreRatingPopupCommand());
    }
    // Forgets the stored prompt status, so that the prompt can be tried as if it had none.
    if (std::exchange(_reset, false)) {
        Global<Preferences>().DeleteKey(PrefHelper::APP_RATING_PROMPT_STATUS);
    }
    if (std::exchange(_setText, false)) {
        _text = SIMULATED_TEXT;
    }
}

void StoreRatingPopup::OnNever(int)
{
    Dispatch(StoreRatingDeclinedForeverCommand());
    Close();
}

void StoreRatingPopup::OnNow(int)
{
    Dispatch(StoreRatingAcceptedCommand());
    Close();
}

void InGameQuestionPopup::Describe(TypeBuilder<InGameQuestionPopup>& type)
{
    type.Field("stronglyDisagree", &InGameQuestionPopup::_stronglyDisagree).Required();
    type.Field("stronglyAgree", &InGameQuestionPopup::_stronglyAgree).Required();
    type.Field("ratingWidget", &InGameQuestionPopup::_ratingWidget).Required();
}

void InGameQuestionPopup::Initialize()
{
    // Not the dialog's own set-up: the confirm button waits for the stars.
    if (HasContext()) {
        WriteGivenText(*_title, Context().title);
        WriteGivenText(*_description, Context().description);
    }
    _ratingWidget->Init();
    _ratingWidget->onRatingClicked.Bind({this, &InGameQuestionPopup::OnRatingClicked});
    _stronglyDisagree->SetColor(CustomColorHelper::DISABLE_GREY);
    _stronglyAgree->SetColor(CustomColorHelper::DISABLE_GREY);

    _confirmButton->InitButton();
    // Unlike a plain lock, this state has a callback: pressing too early plays the stars' feedback
    // and confirms nothing.
    _confirmButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &InGameQuestionPopup::HighlightStars}});
    _confirmButton->ChangeState(ButtonStateEnum::LOCK);
    _cancelButton->InitButton();
    _cancelButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &InGameQuestionPopup::OnCancelButtonClickHandler}});
    _cancelButton->ChangeState(ButtonStateEnum::NORMAL);

    // The halos draw attention to the stars until the first click, or until the popup starts to
    // hide.
    _ratingWidget->DisplayHalos(true);
    _ratingWidget->SetSelection(0);
    hideStarted.Add({this, &InGameQuestionPopup::OnHideStarted});
}

// Initialize may not have run, or the widget may already be gone, so the handle is tested first.
void InGameQuestionPopup::OnDestroy()
{
    if (_ratingWidget) {
        _ratingWidget->onRatingClicked.UnbindAll(this);
    }
}

void InGameQuestionPopup::HighlightStars(int)
{
    _ratingWidget->PlayUnselectedFeedback();
}

// Only the first click matters here: choosing 3 stars unlocks the confirm button, and changing to
// 5 returns at once because the button is already set up. The rating itself is ignored, as this
// method only needs to know that there is one.
void InGameQuestionPopup::OnRatingClicked(int)
{
    if (std::exchange(_hasBeenSelected, true)) {
        return;
    }
    _ratingWidget->DisplayHalos(false);
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                             {.callback = {this, &InGameQuestionPopup::OnConfirmButtonClickHandler}});
    _confirmButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
}

// Needed when the popup is left without a choice; after a click the halos are already off and this
// changes nothing.
void InGameQuestionPopup::OnHideStarted(IPopup&)
{
    _ratingWidget->DisplayHalos(false);
}

} // namespace Halberd
