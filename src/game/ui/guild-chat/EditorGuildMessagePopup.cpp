/*
 * Takes one chat text and hands it over once. Each edit of the field runs through OnUpdateMessage,
 * which filters the text and sets the send button's state from its length. A press on the button
 * passes the field's text to the SendChatMessage listeners, removes them and closes the popup.
 */
#include "game/ui/guild-chat/EditorGuildMessagePopup.h"

#include "base/text/Utf8.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/text/TextFilterHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {
namespace {

/// A shorter text, in characters, is not worth sending.
constexpr int MIN_MESSAGE_LENGTH = 2;

} // namespace

void EditorGuildMessagePopup::Describe(TypeBuilder<EditorGuildMessagePopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("sendButton", &Self::_sendButton).Required();
    type.Field("inputField", &Self::_inputField).Required();
}

void EditorGuildMessagePopup::Initialize()
{
    Super::Initialize();
    _inputField->valueChanged.Add({this, &Self::OnUpdateMessage});
    _sendButton->InitButton();
    // LOCK is set up without a callback and CALL_TO_ACTION with one; later code only switches
    // between the two states.
    _sendButton->SetState(ButtonStateEnum::LOCK, {});
    _sendButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnValidateNameClicked}});
    _title->SetText(Localization::GetReadable("NAME_SELECTION_TITLE", true));
    _sendButton->RefreshTitle(Localization::GetReadable("GUILD_INBOX_SEND_BUTTON", true));
    UpdateInputs(ButtonStateEnum::CALL_TO_ACTION, false);
    _inputField->Activate();
}

void EditorGuildMessagePopup::OnDestroy()
{
    Super::OnDestroy();
    if (_inputField) {
        _inputField->valueChanged.RemoveAll(this);
    }
}

void EditorGuildMessagePopup::SetCharacterLimit(int maxCharacters)
{
    _inputField->SetCharacterLimit(maxCharacters);
}

void EditorGuildMessagePopup::UpdateInputs(ButtonStateEnum state, bool locked)
{
    _sendButton->ChangeState(state);
    _inputField->SetInteractable(!locked);
}

void EditorGuildMessagePopup::OnUpdateMessage(const std::string& value)
{
    _inputField->SetText(TextFilterHelper::FilterTextFromIllegalSymbols(value));
    // The length is read back after the filter and counts characters, not bytes: a lone "é" takes
    // two bytes but counts as 1, which is below 2, so the button locks.
    const bool tooShort = Utf8::Length(_inputField->GetText()) < MIN_MESSAGE_LENGTH;
    _sendButton->ChangeState(tooShort ? ButtonStateEnum::LOCK : ButtonStateEnum::CALL_TO_ACTION);
}

void EditorGuildMessagePopup::OnValidateNameClicked(int)
{
    // Button and field are locked before the listeners run, so the text cannot change while it is
    // handed over.
    UpdateInputs(ButtonStateEnum::LOCK, true);
    if (SendChatMessage.ListenerCount() > 0) {
        SendChatMessage.Execute(_inputField->GetText());
    }
    SendChatMessage.Dispose();
    Close();
}

} // namespace Halberd
