/*
 * Lets the player write a guild mail, has the text checked and sends it to one member or to the
 * members of the ticked ranks. Initialize must run before either SetPopup, which needs the models
 * fetched there and sets _isDirectMessage, the flag that later decides recipients, validation and
 * titles. Edits and ticks go through CheckValidate, which moves the button between LOCK and
 * CALL_TO_ACTION. A press in the second state dispatches a profanity check, and its answer returns
 * through the model's profanityChecked to OnProfanityChecked, which sends the mail, warns or does
 * nothing.
 */
#include "game/ui/guild/GuildMailPopups.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"
#include "game/online/moderation/ProfanityCheckerCommands.h"
#include "game/ui/guild/GuildMemberWidgets.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;

/// The check box of each rank that may receive a mail to all members, by index.
constexpr GuildRank RANK_OF_BOX[] = {GuildRank::RECRUIT, GuildRank::SOLDIER, GuildRank::OFFICER};

} // namespace

// checkBoxWidgets is the one field not marked as required. With an empty list no rank can be
// ticked, so a mail to ranks stays locked, while a direct mail still works.
void GuildMailPopup::Describe(TypeBuilder<GuildMailPopup>& type)
{
    type.Field("guildMessageContainer", &Self::_guildMessageContainer).Required();
    type.Field("directMessageContainer", &Self::_directMessageContainer).Required();
    type.Field("checkBoxWidgets", &Self::_checkBoxWidgets);
    type.Field("playerPortraitWidget", &Self::_playerPortraitWidget).Required();
    type.Field("playerNameText", &Self::_playerNameText).Required();
    type.Field("rankText", &Self::_rankText).Required();
    type.Field("validateButton", &Self::_validateButton).Required();
    type.Field("inputField", &Self::_inputField).Required();
}

void GuildMailPopup::Initialize()
{
    Super::Initialize();
    _guildModel = GetModel<GuildModel>();
    _pvpModel = GetModel<PvpModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _profanityCheckerModel = GetModel<ProfanityCheckerModel>();
    // The model is shared, so answers to checks asked for by others arrive here too;
    // OnProfanityChecked sorts them out by sender.
    _profanityCheckerModel->profanityChecked.Bind({this, &Self::OnProfanityChecked});
    _inputField->valueChanged.Add({this, [this](const std::string&) { CheckValidate(); }});
    _validateButton->InitButton();
    // The locked state has a callback of its own, so that a press on the locked button tells the
    // player what is still missing.
    _validateButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnSendLocked}});
    _validateButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnValidateClicked}});
    for (const Handle<CheckBoxWidget>& box : _checkBoxWidgets) {
        box->onButtonClicked.Bind({this, [this](bool) { CheckValidate(); }});
    }
    StartRoutine(ResetAtEndOfFrame());
}

// Removes each binding that Initialize made with this popup as owner, so that none of them calls a
// destroyed object. The handles are tested first because the model is unset if Initialize never
// ran, and child widgets may already be gone.
void GuildMailPopup::OnDestroy()
{
    Super::OnDestroy();
    if (_profanityCheckerModel) {
        _profanityCheckerModel->profanityChecked.UnbindAll(this);
    }
    for (const Handle<CheckBoxWidget>& box : _checkBoxWidgets) {
        if (box) {
            box->onButtonClicked.UnbindAll(this);
        }
    }
    if (_inputField) {
        _inputField->valueChanged.RemoveAll(this);
    }
}

// Puts the form into its empty state once the frame is over, so it also runs after a SetPopup made
// in the same frame. It leaves the mode, the recipient and the character limit alone, but text
// entered before it runs is lost.
Task<> GuildMailPopup::ResetAtEndOfFrame()
{
    co_await EndOfFrame();
    _validateButton->ChangeState(ButtonStateEnum::LOCK);
    _validateButton->RefreshTitle(Localization::GetReadable("GUILD_INBOX_SEND_BUTTON", true));
    for (const Handle<CheckBoxWidget>& box : _checkBoxWidgets) {
        box->SetCheckBox(false);
    }
    _inputField->SetText("");
}

// Leaves _guildMemberId as it was, since Recipients reads it only for a direct message.
void GuildMailPopup::SetPopup()
{
    _guildMessageContainer->SetActive(true);
    _directMessageContainer->SetActive(false);
    _isDirectMessage = false;
    _inputField->SetCharacterLimit(static_cast<int>(_constantModel->constantsById.At(GHUB_GUILD_GMSG_CHAR_MAX)));
}

// The id, the mode and the limit are set even when the member is not found in the own guild; then
// only portrait, name and rank keep what they showed before.
void GuildMailPopup::SetPopup(const std::string& guildMemberId)
{
    _guildMemberId = guildMemberId;
    _directMessageContainer->SetActive(true);
    _guildMessageContainer->SetActive(false);
    _isDirectMessage = true;
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (const Ref<GuildMemberConfig> member = guild ? guild->members.GetOr(guildMemberId, nullptr) : nullptr) {
        ShowGuildMemberPortrait(*_playerPortraitWidget, guildMemberId, PortraitHelper::LoadPortrait(member->portrait),
                                member->pvpPoints, member->level, _pvpModel->ranks, true);
        _playerNameText->SetText(member->username);
        _rankText->SetText(LocalizationEnumHelper::GuildRankEnumToKey().At(member->rank).Get());
    }
    _inputField->SetCharacterLimit(static_cast<int>(_constantModel->constantsById.At(GHUB_GUILD_DMSG_CHAR_MAX)));
}

// Text is needed in both modes, a ticked rank only in the rank mode. With the text "Hi" and no box
// ticked, canSend is true for a direct message and false for a mail to ranks, which locks the
// button.
void GuildMailPopup::CheckValidate()
{
    const bool anyRank = std::ranges::any_of(_checkBoxWidgets, [](const auto& box) { return box->IsChecked(); });
    const bool canSend = !_inputField->GetText().empty() && (_isDirectMessage || anyRank);
    _validateButton->ChangeState(canSend ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

void GuildMailPopup::ShowFloatingText(std::string_view key) const
{
    GameAccessor::Dispatch(
        DisplayFloatingTextCommand{.transform = &_validateButton->Owner(), .text = Localization::GetReadable(key)});
}

// Tests the same conditions as CheckValidate, so the two must change together. The text comes
// first: when both text and rank are missing, only the hint about the text appears.
void GuildMailPopup::OnSendLocked(int)
{
    if (_inputField->GetText().empty()) {
        ShowFloatingText("FLOATING_GUILD_DIRECT_MESSAGE");
        return;
    }
    const bool anyRank = std::ranges::any_of(_checkBoxWidgets, [](const auto& box) { return box->IsChecked(); });
    if (!_isDirectMessage && !anyRank) {
        ShowFloatingText("FLOATING_GUILD_GLOBAL_MESSAGE");
    }
}

void GuildMailPopup::OnValidateClicked(int)
{
    GameAccessor::Dispatch(
        RequestProfanityCheckCommand{.sender = this, .text = _inputField->GetText(), .allowSoftError = true});
}

// An error ends here without mail or warning, and the popup stays open, so the player can press
// again. A refused text shows the warning and also leaves the popup open for editing.
void GuildMailPopup::OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response)
{
    if (sender != this || response.isError) {
        return;
    }
    if (response.status) {
        SendMail();
        return;
    }
    ShowFloatingText("PROFANITY_CHECK_WARNING");
}

std::vector<std::string> GuildMailPopup::Recipients() const
{
    if (_isDirectMessage) {
        return {_guildMemberId};
    }
    std::vector<std::string> recipients;
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!guild) {
        return recipients;
    }
    for (const auto& [playerId, member] : guild->members) {
        // The index is bound by both lists, so a box beyond the rank table is ignored. Each rank
        // stands in the table once, so a member is added at most once: with boxes 0 and 2 ticked,
        // an officer matches only at 2 and a soldier not at all.
        for (int box = 0; box < std::ssize(_checkBoxWidgets) && box < std::ssize(RANK_OF_BOX); ++box) {
            if (_checkBoxWidgets[box]->IsChecked() && member->rank == RANK_OF_BOX[box]) {
                recipients.push_back(playerId);
            }
        }
    }
    return recipients;
}

void GuildMailPopup::SendMail()
{
    const char* title = _isDirectMessage ? "INBOX_GUILD_DIRECT_NAME" : "INBOX_GUILD_GENERAL_NAME";
    const char* subtitle = _isDirectMessage ? "INBOX_GUILD_DIRECT_DESC" : "INBOX_GUILD_GENERAL_DESC";
    // Recipients and text are read from the widgets while the popup is still open, hence the
    // closing comes last.
    DispatchTessel(this, New<GuildMailEvent>(GuildMailEvent::SEND_GUILD_MAIL, Recipients(), title, subtitle,
                                             _inputField->GetText()));
    Close();
}

} // namespace Halberd
