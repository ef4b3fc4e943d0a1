/*
 * Draws the rows of the guild chat: messages from members, events of the guild's log, and the pool
 * that makes their tiles. The pool sets up each tile once, while the models must be handed over
 * before an entry is drawn. A message or an event is first turned into a `Row` of ready sprites
 * and strings, and the portrait widget then puts that on screen, choosing the side by whether the
 * row is the player's own. Tiles are reused for other entries, so drawing has to undo what an
 * earlier entry left behind as well as show the new one.
 */
#include "game/ui/guild-chat/ChatMessageWidgets.h"

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitGroup.h"
#include "framework/core/GameParts.h"
#include "framework/extensions/DateTimeExtension.h"
#include "game/data/guild/GuildChatSenders.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/online/chat/GuildChatHelper.h"
#include "game/online/chat/Message.h"

#include <charconv>

namespace Halberd {
namespace {

/// The placeholder of the system texts, as it reads once the text is in capitals.
constexpr char PLAYER_NAME_PLACEHOLDER[] = "{:PLAYERNAME}";

std::string ColorTag(const std::string& text, Color color)
{
    return "<color=#" + CustomColorHelper::GetHexString(color) + ">" + text + "</color>";
}

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not expanded again and cannot keep the loop running. The placeholder must not be empty, as an
// empty one is found at every position.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value)
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

/// The message as a whole number, or none.
std::optional<int> ReadInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12" gives 12 and "-3" gives -3, while "12a" stops
    // before its end and gives none. An empty text, a leading blank and a number too large for an
    // int give none too.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Pairs the type under which the log sends an event with the key of its localized sentence. Both
// are views, so they must point to text that outlives the table, such as constants and literals.
struct SystemMessageType
{
    std::string_view type;
    std::string_view textKey;
};

/// The log's events that name a member, with their texts.
constexpr SystemMessageType MEMBER_EVENTS[] = {
    {GuildChatSenders::SYSTEM_PROMOTE, "GUILD_SYSTEM_MESSAGE_PROMOTED"},
    {GuildChatSenders::SYSTEM_DEMOTE, "GUILD_SYSTEM_MESSAGE_DEMOTED"},
    {GuildChatSenders::SYSTEM_JOIN, "GUILD_SYSTEM_MESSAGE_JOINED"},
    {GuildChatSenders::SYSTEM_LEAVE, "GUILD_SYSTEM_MESSAGE_LEAVE"},
    {GuildChatSenders::SYSTEM_KICK, "GUILD_SYSTEM_MESSAGE_KICKED"},
    {GuildChatSenders::SYSTEM_REQUEST, "GUILD_SYSTEM_MESSAGE_REQUEST"},
    {GuildChatSenders::SYSTEM_REQUEST_COMPLETED, "GUILD_SYSTEM_MESSAGE_REQUEST_COMPLETED"},
};

} // namespace

void ChatMessageWidget::Describe(TypeBuilder<ChatMessageWidget>& type)
{
    type.Field("timeText", &Self::_timeText).Required();
    type.Field("dateText", &Self::_dateText).Required();
    // Optional, unlike the time and the date, so whatever uses the text has to check it first.
    type.Field("messageText", &Self::_messageText);
}

void ChatMessageWidget::SetChatMessage(const std::string& messageTime, const std::string& messageDate,
                                       const std::string& message)
{
    _timeText->SetText(messageTime);
    _dateText->SetText(messageDate);
    if (_messageText) {
        _messageText->SetText(message);
    }
}

Text* ChatMessageWidget::MessageText() const
{
    return _messageText.Get();
}

// Without a member this gives the defaults, with `isMember` false. The flag keeps that apart from
// a real recruit with no portrait and 0 points, who would otherwise compare equal to somebody
// outside the guild.
PlayerPortraitMessageWidget::ShownMember PlayerPortraitMessageWidget::ShownMember::Of(const GuildMemberConfig* member)
{
    if (!member) {
        return {};
    }
    return {.isMember = true, .portrait = member->portrait, .pvpPoints = member->pvpPoints, .rank = member->rank};
}

void PlayerPortraitMessageWidget::PlayerPortrait::Describe(TypeBuilder<PlayerPortrait>& type)
{
    type.Field("parent", &PlayerPortrait::parent).Required();
    type.Field("icon", &PlayerPortrait::icon).Required();
    type.Field("rankIcon", &PlayerPortrait::rankIcon).Required();
    type.Field("pointer", &PlayerPortrait::pointer).Required();
    type.Field("pointerImage", &PlayerPortrait::pointerImage).Required();
    // The colours and the background sprite may be left out of a template. A side without a
    // background sprite leaves the bubble's sprite alone when it is drawn.
    type.Field("pointerColor", &PlayerPortrait::pointerColor);
    type.Field("chatBackground", &PlayerPortrait::chatBackground);
    type.Field("chatBackgroundColor", &PlayerPortrait::chatBackgroundColor);
}

void PlayerPortraitMessageWidget::Describe(TypeBuilder<PlayerPortraitMessageWidget>& type)
{
    // The position in this list is the side: 0 for other players' rows, 1 for the player's own. A
    // template may have fewer than two, which drawing checks before it picks one.
    type.Field("playerPortrait", &Self::_playerPortrait);
    type.Field("background", &Self::_background).Required();
    type.Field("playerNameText", &Self::_playerNameText).Required();
    type.Field("playerRankText", &Self::_playerRankText).Required();
    type.Field("nonPlayerMessageBackgroundColor", &Self::_nonPlayerMessageBackgroundColor);
    type.Field("rowLayout", &Self::_rowLayout);
    type.Field("plainRowPadding", &Self::_plainRowPadding);
}

void PlayerPortraitMessageWidget::InitChatMessageWidget()
{
    // The channels whose rows' names read at one size say so with a group above them. An empty name, that of a row
    // that names nobody, asks the group for nothing.
    if (auto* names = Owner().GetComponentInParent<TextFitGroup>()) {
        names->Add(*_playerNameText);
    }
}

// Has to run before the row gets an entry, since the ownership test, the rank icon and the rank
// name read through these handles without checking them.
void PlayerPortraitMessageWidget::InitModels(Handle<GuildModel> guildModel,
                                             Handle<PlayerProgressionModel> playerProgressionModel,
                                             Handle<ItemsConfigModel> itemModel, Handle<DateModel> dateModel,
                                             Handle<ConstantsConfigModel> constantModel, Handle<PvpModel> pvpModel)
{
    _guildModel = guildModel;
    _playerProgressionModel = playerProgressionModel;
    _itemModel = itemModel;
    _dateModel = dateModel;
    _constantModel = constantModel;
    _pvpModel = pvpModel;
}

bool PlayerPortraitMessageWidget::IsMyMessage(const std::string& playerId) const
{
    return _playerProgressionModel->id == playerId;
}

Ref<Sprite> PlayerPortraitMessageWidget::GetDefaultPlayerPortrait() const
{
    return AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::UNKNOWN_PLAYER_ICON_PATH);
}

Ref<Sprite> PlayerPortraitMessageWidget::GetPlayerPortrait(const std::string& portraitId) const
{
    return PortraitHelper::LoadPortrait(portraitId);
}

// The icon follows from where the points fall among the ranks of the PvP model, so the rank shown
// here is the one of PvP and not the member's rank in the guild.
Ref<Sprite> PlayerPortraitMessageWidget::GetPlayerRankIcon(int pvpPoints) const
{
    return AssetBundlesHelper::LoadSpriteOrFallback(
        PvpHelper::GetRankIconPathFromRankingPoints(pvpPoints, _pvpModel->ranks, GameMode::PVP, false));
}

Ref<Sprite> PlayerPortraitMessageWidget::GetPlayerRankBorder(int pvpPoints) const
{
    return AssetBundlesHelper::LoadSpriteOrFallback(
        PvpHelper::GetRankBorderPathFromRankingPoints(pvpPoints, _pvpModel->ranks, GameMode::PVP));
}

// Looks the player up in the own guild as it is now, and gives the id back when there is no guild
// or no such member. The rows here ask for it when they were given a member, and leave the rank
// empty otherwise.
std::string PlayerPortraitMessageWidget::GetRankName(const std::string& playerId) const
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildMemberConfig> member = guild ? guild->members.GetOr(playerId, nullptr) : nullptr;
    if (!member) {
        return playerId;
    }
    return LocalizationEnumHelper::GuildRankEnumToKey().At(member->rank).ToUpper();
}

// Both times are local, so their difference is the true age. A message without a readable date
// gives an empty text, while one too recent for the formatter to name a unit reads as the "now"
// label.
std::string PlayerPortraitMessageWidget::GetTimeSinceMessage(std::optional<DateTime> localMessageTime)
{
    if (!localMessageTime) {
        return {};
    }
    const int seconds = static_cast<int>((Time::LocalNow() - *localMessageTime).TotalSeconds());
    std::string text = StringFormatHelper::SecondToTime(seconds);
    return text.empty() ? Localization::Get("NOW_LABEL", true) : text;
}

// One conversion yields both parts: the text becomes the date, and the value, which may be absent,
// becomes the time since the message.
void PlayerPortraitMessageWidget::SetMessageDate(Row& row, const Message& message)
{
    const LocalDateTime local = ToLocalDateTimeString(message.date);
    row.messageDate = local.text;
    row.messageTime = GetTimeSinceMessage(local.value);
}

void PlayerPortraitMessageWidget::SpreadBubble(bool isPlayerSpecificMessage, int side)
{
    if (!_rowLayout) {
        return;
    }
    // Read before the first `SetPadding` below, which overwrites the group's padding. Reading it
    // again at a later entry would take an already widened padding for the template's own.
    if (!_memberRowPadding) {
        _memberRowPadding = _rowLayout->Padding();
    }
    // Starts from the kept padding each time, so that a reused row carries nothing over. With a
    // member padding of 90 left and right and a plain one of 10, side 0 gets 90 left and 10 right,
    // side 1 gets 10 left and 90 right, and a row that names nobody gets 10 on both.
    Insets padding = isPlayerSpecificMessage ? *_memberRowPadding : _plainRowPadding;
    if (isPlayerSpecificMessage && side == 0) {
        padding.right = _plainRowPadding.right;
    } else if (isPlayerSpecificMessage) {
        padding.left = _plainRowPadding.left;
    }
    _rowLayout->SetPadding(padding);
}

void PlayerPortraitMessageWidget::SetChatMessage(const Row& row)
{
    const int side = row.isMyMessage ? 1 : 0;
    SpreadBubble(row.isPlayerSpecificMessage, side);
    // A template without a portrait block for this side still shows its time, date and text. The
    // check has to stand before the list is indexed.
    if (side >= std::ssize(_playerPortrait)) {
        ChatMessageWidget::SetChatMessage(row.messageTime, row.messageDate, row.message);
        return;
    }
    const PlayerPortrait& portrait = _playerPortrait[side];
    if (!row.isPlayerSpecificMessage) {
        // A row that names nobody shows no portrait, and nothing of a member that the pooled row showed before.
        for (const PlayerPortrait& each : _playerPortrait) {
            each.parent->SetActive(false);
            each.pointer->SetActive(false);
        }
        _playerNameText->SetText("");
        _playerRankText->SetText("");
        _background->SetColor(_nonPlayerMessageBackgroundColor);
        portrait.pointerImage->SetColor(_nonPlayerMessageBackgroundColor);
        ChatMessageWidget::SetChatMessage(row.messageTime, row.messageDate, row.message);
        return;
    }
    // Both sides are set, not just the one in use, because the tile may have shown an entry of the
    // other side before.
    for (int other = 0; other < std::ssize(_playerPortrait); ++other) {
        _playerPortrait[other].parent->SetActive(other == side);
        _playerPortrait[other].pointer->SetActive(other == side);
    }
    if (row.playerPortrait) {
        portrait.icon->SetSprite(row.playerPortrait);
    }
    // Somebody outside the guild has no rank icon. The image is hidden then, since a reused tile
    // would otherwise keep showing the icon of an earlier member.
    portrait.rankIcon->Owner().SetActive(row.playerRankIcon != nullptr);
    if (row.playerRankIcon) {
        portrait.rankIcon->SetSprite(row.playerRankIcon);
    }
    _playerNameText->SetText(row.playerName);
    _playerRankText->SetText(row.playerRank);
    _background->SetColor(portrait.chatBackgroundColor);
    portrait.pointerImage->SetColor(portrait.pointerColor);
    if (portrait.chatBackground) {
        _background->SetSprite(portrait.chatBackground);
    }
    ChatMessageWidget::SetChatMessage(row.messageTime, row.messageDate, row.message);
}

void PlayerMessageWidget::Describe(TypeBuilder<PlayerMessageWidget>& type)
{
    type.Field("myMessageColor", &Self::_myMessageColor);
    type.Field("otherMessageColor", &Self::_otherMessageColor);
}

// The name comes from the message itself, so a writer who has left the guild keeps it, with the
// default portrait and neither rank icon nor rank.
void PlayerMessageWidget::SetChatMessage(const Message& message, const GuildMemberConfig* member)
{
    Row row;
    row.isMyMessage = IsMyMessage(message.from);
    row.playerPortrait = member ? PortraitHelper::LoadPortrait(member->portrait) : GetDefaultPlayerPortrait();
    row.playerRankIcon = member ? GetPlayerRankIcon(member->pvpPoints) : nullptr;
    row.playerName = PlayerNames::Shown(message.fromName);
    row.playerRank = member ? GetRankName(message.from) : std::string();
    row.message = SetMessageRichText(message.message, row.isMyMessage);
    SetMessageDate(row, message);
    PlayerPortraitMessageWidget::SetChatMessage(row);
    // Kept so that `RefreshTime` can work out the age again without the message.
    _localMessageTime = ToLocalDateTimeString(message.date).value;
}

// Touches the time alone and leaves the rest of the row as it was filled. Before the first entry
// there is no time kept, and the text becomes empty.
void PlayerMessageWidget::RefreshTime()
{
    _timeText->SetText(GetTimeSinceMessage(_localMessageTime));
}

std::string PlayerMessageWidget::SetMessageRichText(const std::string& message, bool isMyMessage) const
{
    return ColorTag(message, isMyMessage ? _myMessageColor : _otherMessageColor);
}

void SpecialMessageWidget::Describe(TypeBuilder<SpecialMessageWidget>& type)
{
    type.Field("systemMessageColor", &Self::_systemMessageColor);
    type.Field("nonPlayerSystemMessageColor", &Self::_nonPlayerSystemMessageColor);
}

void SpecialMessageWidget::SetChatMessage(const Message& message, const GuildMemberConfig* member)
{
    Row row;
    // In a log entry `from` holds the type of the event and `message` its subject: the player's id
    // for an event that names a member, the position for the end of a war, the reason for an
    // error.
    row.isMyMessage = IsMyMessage(message.message);
    // This call also sets `isPlayerSpecificMessage`, which is true by default, so it has to come
    // before the portrait is chosen and the row is drawn.
    row.message = GetSystemMessageText(message.from, message.message, message.fromName, row.isPlayerSpecificMessage);
    if (row.isPlayerSpecificMessage) {
        row.playerPortrait = member ? GetPlayerPortrait(member->portrait) : GetDefaultPlayerPortrait();
    }
    row.playerRankIcon = member ? GetPlayerRankIcon(member->pvpPoints) : nullptr;
    row.playerName = PlayerNames::Shown(message.fromName);
    row.playerRank = member ? GetRankName(message.message) : std::string();
    SetMessageDate(row, message);
    PlayerPortraitMessageWidget::SetChatMessage(row);
}

// Picks the sentence by type, then puts it in capitals, colours it and fills in the name, in that
// order. A type that matches nothing leaves the text empty, and the flag false.
std::string SpecialMessageWidget::GetSystemMessageText(const std::string& messageType, const std::string& message,
                                                       const std::string& playerName,
                                                       bool& isPlayerSpecificMessage) const
{
    isPlayerSpecificMessage = false;
    std::string text;
    for (const SystemMessageType& event : MEMBER_EVENTS) {
        if (event.type == messageType) {
            text = Localization::Get(event.textKey);
            isPlayerSpecificMessage = true;
        }
    }
    if (messageType == "SYSTEM_WAR_ENDED") {
        const std::optional<int> position = ReadInteger(message);
        // A position that is no whole number, or is 0, gives a logged warning and an empty text
        // instead of a sentence with a wrong place.
        if (!position || *position == 0) {
            LiveLogger::LogWarning("System message (war end) doesn't have a valid value (should be an int)");
            return {};
        }
        text = Localization::Get("GUILD_SYSTEM_MESSAGE_WAR_ENDED");
        // Filled in before the text is put in capitals, so the placeholder is still in its
        // original spelling here, unlike the one of the name further down.
        ReplaceAll(text, "{:Position}", std::to_string(*position));
    }
    if (messageType == "SYSTEM_ERROR") {
        text = Localization::Get("SOFT_ERROR_TITLE_SEND_IN_GUILD_107") + " (" + message + ")";
    }
    if (text.empty()) {
        return {};
    }
    // Capitals come before the tag, so the markup stays in lower case, and before the name goes
    // in, so the name keeps its own spelling. That is why the name's placeholder is searched for
    // in capitals.
    text =
        ColorTag(Unicode::ToUpper(text), isPlayerSpecificMessage ? _systemMessageColor : _nonPlayerSystemMessageColor);
    // A Persian or Hebrew name leaves the sentence around it in its own direction.
    ReplaceAll(text, PLAYER_NAME_PLACEHOLDER, PlayerNames::Shown(playerName));
    return text;
}

void ChatMessagePoolWidget::Describe(TypeBuilder<ChatMessagePoolWidget>& type)
{
    type.Field("emptyHint", &Self::_emptyHint);
}

// The base call has to come first, as it puts the new tile at the back of the list. The set-up is
// virtual, so each kind of row runs its own.
void ChatMessagePoolWidget::AddTile(int index, const std::monostate& args)
{
    Super::AddTile(index, args);
    _tiles.back()->InitChatMessageWidget();
}

void ChatMessagePoolWidget::EndOfRefresh(int nbUsedTiles)
{
    Super::EndOfRefresh(nbUsedTiles);
    if (_emptyHint) {
        // Set at the end of each refresh in both directions, so the hint goes away with the first
        // row and returns when no row is left.
        _emptyHint->SetActive(nbUsedTiles == 0);
    }
}

} // namespace Halberd
