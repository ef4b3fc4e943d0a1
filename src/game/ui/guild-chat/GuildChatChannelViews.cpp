/*
 * Turns the chat model's stored lists into pooled rows, one view for each channel. The base view
 * resolves the shared models and answers questions about membership and expiry. The messages and
 * logs views give ChannelRows three callbacks, which name the player a message concerns, find that
 * member and fill a row. The trading view fills its pool itself, since a request's row also
 * depends on the member's current request and on time. Rows get their models before their message
 * at each fill.
 */
#include "game/ui/guild-chat/GuildChatChannelViews.h"

#include "base/time/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextFitGroup.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/online/chat/ChatModel.h"
#include "game/ui/guild-chat/ChatMessageWidgets.h"
#include "game/ui/guild-chat/DonationMessageWidget.h"
#include "game/ui/guild-chat/RequestTime.h"

namespace Halberd {

void GuildChatBaseView::Describe(TypeBuilder<GuildChatBaseView>& type)
{
    type.Field("chatMessagePool", &Self::_chatMessagePool);
    type.Field("systemMessagePool", &Self::_systemMessagePool);
    type.Field("donateMessagePool", &Self::_donateMessagePool);
}

// Derived views call this first in their own override, because they pass _chatModel on or touch
// their pools right afterwards.
void GuildChatBaseView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _itemModel = GetModel<ItemsConfigModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _pvpModel = GetModel<PvpModel>();
    _chatModel = GetModel<ChatModel>();
}

const GuildMemberConfig* GuildChatBaseView::FindMember(const std::string& playerId) const
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!guild) {
        return nullptr;
    }
    return guild->members.GetOr(playerId, nullptr).Get();
}

bool GuildChatBaseView::IsInGuild(const std::string& playerId) const
{
    return FindMember(playerId) != nullptr;
}

// The timeout constant is in minutes: with a value of 480, a message dated 10:00 is still valid at
// 18:00 exactly and expired just after. A date that cannot be parsed counts as expired.
bool GuildChatBaseView::HasMessageExpired(const Message& message) const
{
    const std::optional<DateTime> date = DateTime::TryParse(message.date);
    if (!date) {
        return true;
    }
    const double timeout = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_PENDING_TOKEN_TIMEOUT);
    return date->AddSeconds(timeout * 60) < _dateModel->GetCurrentServerUtcDateTime();
}

void GuildChatMessagesView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _chatMessagePool->Init();
    // Ends a refresh with no row in use, so the channel starts empty until its first RefreshChat.
    _chatMessagePool->EndOfRefresh(0);
    _rows->Follow(_chatModel, GetModel<LocalizationModel>(), ChatCategory::Messages);
}

void GuildChatMessagesView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    _rows->Dispose();
}

void GuildChatMessagesView::SetTabSelected()
{
    _rows->Hide(*_chatMessagePool);
}

void GuildChatMessagesView::RefreshChat(bool)
{
    if (!_guildModel) {
        _rows->Hide(*_chatMessagePool);
        _chatPoolIndex = 0;
        return;
    }
    // The result points into the message itself, so it is valid only as long as that message is.
    const auto writer = [](const Message& message) { return &message.from; };
    const auto findMember = [this](const std::string& id) { return FindMember(id); };
    const auto fill = [this](ChatMessageWidget& tile, int, const Message& message, const GuildMemberConfig* member) {
        // The cast is unchecked: this pool's tiles must be PlayerMessageWidget rows. The logs and
        // trading views rely on their own row types in the same way.
        auto& row = static_cast<PlayerMessageWidget&>(tile);
        row.InitModels(_guildModel, _playerProgressionModel, _itemModel, _dateModel, _constantModel, _pvpModel);
        row.SetChatMessage(message, member);
    };
    _chatPoolIndex = _rows->Refresh(*_chatMessagePool, _chatModel->MemberMessages(), writer, findMember, fill);
}

void GuildChatMessagesView::RefreshTimes(const RectTransform& viewport)
{
    // The rows stand one under the other in their order, so those in view are found by halving, in a chat of a thousand
    // lines as in one of ten.
    const Rect view = viewport.LocalRect();
    // Bounds are taken in the viewport's space so that they can be compared with its local
    // rectangle.
    const auto bounds = [&](const Handle<ChatMessageWidget>& tile) {
        return RectTransform::Of(tile->Owner()).BoundsIn(viewport.GetTransform());
    };
    const std::vector<Handle<ChatMessageWidget>>& tiles = _chatMessagePool->GetAllTiles();
    // The rows in use come first.
    const auto used = std::partition_point(
        tiles.begin(), tiles.end(), [](const Handle<ChatMessageWidget>& tile) { return tile->Owner().IsActiveSelf(); });
    // With y pointing up and a view from -300 to 300, a row from 300 to 340 counts as above and is
    // skipped. The loop then runs down to the first row whose top is at -300 or lower and stops
    // there, so rows that merely touch an edge are left out.
    const auto isAbove = [&](const Handle<ChatMessageWidget>& tile) { return bounds(tile).Min().y >= view.YMax(); };
    for (auto tile = std::partition_point(tiles.begin(), used, isAbove); tile != used; ++tile) {
        if (bounds(*tile).YMax() <= view.Min().y) {
            break;
        }
        static_cast<PlayerMessageWidget&>(**tile).RefreshTime();
    }
}

void GuildChatLogsView::Describe(TypeBuilder<GuildChatLogsView>& type)
{
    type.Field("entryTexts", &Self::_entryTexts);
}

void GuildChatLogsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _systemMessagePool->Init();
    _systemMessagePool->EndOfRefresh(0);
    _rows->Follow(_chatModel, GetModel<LocalizationModel>(), ChatCategory::Logs);
}

void GuildChatLogsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    _rows->Dispose();
}

void GuildChatLogsView::SetTabSelected()
{
    _rows->Hide(*_systemMessagePool);
}

void GuildChatLogsView::RefreshChat(bool)
{
    if (!_guildModel) {
        _rows->Hide(*_systemMessagePool);
        _systemPoolIndex = 0;
        return;
    }
    // An entry without a value, such as a war's end without its place, has no row.
    const auto concerned = [](const Message& message) { return message.message.empty() ? nullptr : &message.message; };
    const auto findMember = [this](const std::string& id) { return FindMember(id); };
    const auto fill = [this](ChatMessageWidget& tile, int index, const Message& message,
                             const GuildMemberConfig* member) {
        auto& row = static_cast<SpecialMessageWidget&>(tile);
        row.InitModels(_guildModel, _playerProgressionModel, _itemModel, _dateModel, _constantModel, _pvpModel);
        row.SetChatMessage(message, member);
        // The fit group is an optional field, and a row may have no text; in either case the entry
        // keeps its own size.
        if (_entryTexts && row.MessageText()) {
            _entryTexts->Add(*row.MessageText());
        }
        // Keeps the order of the rows in the scene the same as the index given for each, whichever
        // tile the pool hands out.
        row.Owner().SetSiblingIndex(index);
    };
    _systemPoolIndex = _rows->Refresh(*_systemMessagePool, _chatModel->LogMessages(), concerned, findMember, fill);
}

void GuildChatTradingView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _donateMessagePool->Init();
    _donateMessagePool->EndOfRefresh(0);
}

void GuildChatTradingView::SetTabSelected()
{
    _donateMessagePool->EndOfRefresh(0);
}

// Drops requests as their time runs out, without waiting for a new message. This cannot rebuild
// the list again and again, because RefreshChat leaves expired messages out of
// _displayedDonationMessages; the next rebuild comes only when another shown one expires.
void GuildChatTradingView::OnUpdate()
{
    if (!_donateMessagePool->Owner().IsActiveInHierarchy()) {
        return;
    }
    const bool anyExpired = std::ranges::any_of(_displayedDonationMessages,
                                                [this](const Message& message) { return HasMessageExpired(message); });
    if (anyExpired) {
        _donateMessagePool->EndOfRefresh(0);
        RefreshChat(true);
    }
}

// A requester's latest request ends at the member's own requestTimeoutAt; earlier entries end at
// their date plus the timeout. If one player has requests at 0 and 3, entry 3 uses the member's
// record and entry 0 its own date. The search covers the whole list, so the latest request may lie
// beyond the entries that RefreshChat considers.
int GuildChatTradingView::RemainingSeconds(const std::vector<Message>& messages, int index,
                                           const GuildMemberConfig& member)
{
    const Message& message = messages[index];
    // The list is scanned once for each requester and the result kept. It holds indices into this
    // very list, so RefreshChat must clear the map before it works on a new one.
    if (!_userLastRequestById.Contains(message.message)) {
        int last = -1;
        for (int other = 0; other < std::ssize(messages); ++other) {
            const bool isRequest = messages[other].from.find("SYSTEM_REQUEST") != std::string::npos;
            if (isRequest && messages[other].message == message.message) {
                last = other;
            }
        }
        // If no entry is a request, -1 is stored. It matches no index, so the entry's own date
        // decides.
        _userLastRequestById.Set(message.message, last);
    }
    const DateTime now = _dateModel->GetCurrentServerUtcDateTime();
    if (_userLastRequestById.At(message.message) == index) {
        return SecondsUntil(member.requestTimeoutAt, now);
    }
    // An entry whose date is no date has expired, and is left out for that.
    const double timeout = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_PENDING_TOKEN_TIMEOUT);
    const DateTime end = DateTime::TryParse(message.date).value_or(now).AddSeconds(timeout * 60);
    // The cast cuts towards zero: half a second past the end gives 0, not -1. For ends taken from
    // the message's date, the expiry check in IsShown catches that last fraction.
    return static_cast<int>((end - now).TotalSeconds());
}

// The member's record holds one request, so its limit, value and soldier apply to all of that
// player's entries. Equal limit and value, such as 4 and 4, hide them all, as does a
// soldierReference of 0.
bool GuildChatTradingView::IsShown(const std::vector<Message>& messages, int index, const GuildMemberConfig& member)
{
    if (member.requestLimit == member.requestValue) {
        return false;
    }
    if (RemainingSeconds(messages, index, member) < 0) {
        return false;
    }
    return member.soldierReference != 0 && !HasMessageExpired(messages[index]);
}

void GuildChatTradingView::RefreshChat(bool)
{
    // The kept messages, the index map and the row count all describe one pass over the list, so
    // they are reset together, even when there is no guild model.
    _displayedDonationMessages.clear();
    _userLastRequestById.Clear();
    _donationPoolIndex = 0;
    if (_guildModel) {
        const std::vector<Message> messages = _chatModel->TokenMessages();
        const double shownMax = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MAX_SHOWN_TRADE_REQUEST);
        // Only the oldest entries count, shown or not.
        const int considered = std::min(static_cast<int>(std::ssize(messages)), static_cast<int>(shownMax) + 1);
        // With a maximum of 10 and 25 entries, indices 0 to 10 are considered. Entries skipped
        // below still use up their place, so fewer rows may appear even if later entries could be
        // shown.
        for (int index = 0; index < considered; ++index) {
            const Message& message = messages[index];
            // In a token entry the message text is the requester's id, so requests from players
            // who are not in the guild get no row.
            const GuildMemberConfig* member = FindMember(message.message);
            if (!member || !IsShown(messages, index, *member)) {
                continue;
            }
            // OnUpdate watches these copies for expiry, so exactly the messages that get a row
            // belong here.
            _displayedDonationMessages.push_back(message);
            auto& row = static_cast<DonationMessageWidget&>(_donateMessagePool->GetTile(_donationPoolIndex));
            row.InitModels(_guildModel, _playerProgressionModel, _itemModel, _dateModel, _constantModel, _pvpModel,
                           _soldiersConfigModel, _playerSessionModel);
            // The row gets its number in the pool, not its index in the list: entry 5 may be row
            // 2. The widget's index signals carry the row's number.
            row.SetChatMessage(message, *member, _donationPoolIndex);
            row.Owner().SetSiblingIndex(_donationPoolIndex);
            ++_donationPoolIndex;
        }
    }
    // Runs in every case, so that rows left from a longer refresh go out of use; without a guild
    // model the count is 0 and the channel empties.
    _donateMessagePool->EndOfRefresh(_donationPoolIndex);
}

} // namespace Halberd
