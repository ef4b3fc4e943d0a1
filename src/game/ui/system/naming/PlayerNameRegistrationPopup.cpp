/*
 * Takes a name from the input field to the server by way of the moderation service. Each edit is
 * filtered and measured to lock or unlock the confirm button. OnValidate then freezes the popup
 * and sends the text for checking, and the answer comes back through the profanity checker model's
 * event, not as a return value. OnProfanityChecked turns it into a name update, a plain close or
 * another try. The player model's isEditingName separates a change of name from a first
 * registration throughout.
 */
#include "game/ui/system/naming/PlayerNameRegistrationPopup.h"

#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/logging/LiveLogger.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/localization/Localization.h"
#include "game/data/moderation/NameRegistrationModel.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/helpers/text/TextFilterHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/player-name/PlayerNameCommands.h"
#include "game/online/moderation/ProfanityCheckerCommands.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Logs the redacted text from the answer, not what the player typed; OnValidate asks for that text
// in its request.
void LogRejection(std::string_view reason, const ProfanityCheckerResponse& response)
{
    LiveLogger::LogError(
        fmt::format("Profanity checker {} after having processed the player name {}", reason, response.redactedText));
}

} // namespace

void PlayerNameRegistrationPopup::Describe(TypeBuilder<PlayerNameRegistrationPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("feedback", &Self::_feedback).Required();
    type.Field("validateButton", &Self::_validateButton).Required();
    type.Field("inputField", &Self::_inputField).Required();
    type.Field("closeButton", &Self::_closeButton);
}

void PlayerNameRegistrationPopup::Initialize()
{
    _profanityCheckerModel = GetModel<ProfanityCheckerModel>();
    _playerModel = GetModel<PlayerModel>();
    _profanityCheckerModel->profanityChecked.Bind({this, &Self::OnProfanityChecked});
    _inputField->valueChanged.Add({this, &Self::OnValueChanged});

    _validateButton->InitButton();
    // LOCK has no callback, so a press on the locked button sends nothing. Both states are
    // registered before the field is filled below, because setting its text runs OnValueChanged,
    // which switches between them.
    _validateButton->SetState(ButtonStateEnum::LOCK, {});
    _validateButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnValidate}});
    _validateButton->RefreshTitle("CONFIRM"_key.GetReadable(true));

    const bool isEditing = _playerModel->isEditingName;
    if (isEditing) {
        _inputField->SetText(_playerModel->username);
    }
    // The close button is optional in the template, and it is shown only for a change of name,
    // since a first registration has to end with a name.
    if (_closeButton) {
        _closeButton->Owner().SetActive(isEditing);
        _closeButton->InitButton();
        _closeButton->onClick.Add({this, &Self::OnClose});
    }
    // Set after the field is filled, so it has the last word: an existing name starts unlocked
    // without a length test, and an empty field starts locked.
    _validateButton->ChangeState(isEditing ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);

    _title->SetText("NAME_SELECTION_TITLE"_key.GetReadable(true));
    _feedback->SetText("NAME_SELECTION_DESCRIPTION"_key.GetReadable(true));
    _feedback->SetColor(CustomColorHelper::DISABLE_GREY);
    SetEditable(true);
}

// The handles are tested because the popup may be destroyed before Initialize has filled them, or
// after their targets are gone.
void PlayerNameRegistrationPopup::OnDestroy()
{
    if (_profanityCheckerModel) {
        _profanityCheckerModel->profanityChecked.UnbindAll(this);
    }
    if (_inputField) {
        _inputField->valueChanged.RemoveAll(this);
    }
}

void PlayerNameRegistrationPopup::OnValueChanged(const std::string& text)
{
    const std::string filtered = TextFilterHelper::FilterTextFromIllegalSymbols(text);
    // Written back only when the filter changed something. An unconditional write would call this
    // method again without end.
    if (filtered != text) {
        _inputField->SetText(filtered);
    }
    // Setting the text calls this again, so the field may hold less than `filtered` by now; the last call to judge it
    // is this one. The name is counted as the server keeps it, without the blanks around it.
    const std::string name = Unicode::TrimBlanks(TextFilterHelper::FinishedName(_inputField->GetText()));
    // One letter between blanks counts as 1 after trimming, below the minimum of 2, so the button
    // stays locked; a second letter unlocks it.
    const bool isLongEnough = Utf8::Length(name) >= MIN_NAME_LENGTH;
    _validateButton->ChangeState(isLongEnough ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

// The button and the field stay blocked until the answer arrives, so that no second request goes
// out and the name on screen remains the one being checked.
void PlayerNameRegistrationPopup::OnValidate(int)
{
    _validateButton->ChangeState(ButtonStateEnum::LOCK);
    SetEditable(false);
    Dispatch(RequestProfanityCheckCommand{
        .sender = this,
        .text = TextFilterHelper::FinishedName(_inputField->GetText()),
        .isRedactedTextRequired = true,
        .allowSoftError = false,
    });
}

void PlayerNameRegistrationPopup::OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response)
{
    // The model announces every answer to all its listeners; those to other senders' requests must
    // not rename the player or close this popup.
    if (sender != this) {
        return;
    }
    GetModel<NameRegistrationModel>()->OnModerationResponse(response);
    const bool isEditing = _playerModel->isEditingName;
    std::string name;
    bool provideName = false;
    if (response.isError) {
        LogRejection("error", response);
        // The server names a new player whom the checker could not serve.
        provideName = !isEditing;
    } else if (response.status) {
        // The accepted name is taken from the answer, not read again from the field.
        name = response.text;
    } else {
        LogRejection("revocation", response);
        _validateButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        SetEditable(true);
    }

    // Two cases send the update: an accepted name, or an empty name with ProvideName set after an
    // error in a first registration. An error during a change of name sends nothing, so the old
    // name stays.
    if (provideName || !name.empty()) {
        Dispatch(UpdatePlayerNameCommand{.UserName = name, .ProvideName = provideName, .IsEdit = isEditing});
        Close();
    } else if (isEditing) {
        Close();
    } else {
        // A new player whose name was refused stays in the popup, with the button and field
        // released above, and can try another.
        Dispatch(DisplayFloatingTextCommand{
            .transform = &_validateButton->Owner(),
            .text = "PROFANITY_CHECK_WARNING"_key.GetReadable(true),
            .duration = 1,
        });
    }
}

void PlayerNameRegistrationPopup::SetEditable(bool isEditable)
{
    _inputField->SetInteractable(isEditable);
}

} // namespace Halberd
