#include "game/ui/guild-chat/GuildChatChannelViews.h"

#include "base/containers/Lists.h"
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
    _chatMessagePool->EndOfRefresh(0);
    _chatModel->chatMessageStored.Bind({this, &Self::OnChatMessageStored});
    _chatModel->chatMessagesCleared.Bind({this, &Self::OnChatMessagesCleared});
}

void GuildChatMessagesView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_chatModel) {
        _chatModel->chatMessageStored.UnbindAll(this);
        _chatModel->chatMessagesCleared.UnbindAll(this);
    }
}

void GuildChatMessagesView::OnChatMessageStored(ChatCategory category, int index)
{
    if (category == ChatCategory::Messages) {
        _firstChangedRow = std::min(_firstChangedRow, index);
    }
}

void GuildChatMessagesView::OnChatMessagesCleared()
{
    _firstChangedRow = 0;
    _shownWriters.Clear();
}

void GuildChatMessagesView::SetTabSelected()
{
    _chatMessagePool->EndOfRefresh(0);
    _chatPoolIndex = 0;
}

void GuildChatMessagesView::RefreshChat(bool)
{
    if (!_guildModel) {
        _chatPoolIndex = 0;
        _chatMessagePool->EndOfRefresh(_chatPoolIndex);
        return;
    }
    const std::vector<Message>& messages = _chatModel->MemberMessages();
    const int count = static_cast<int>(std::ssize(messages));
    // Only the rows of messages stored since the last refresh are filled, and those whose writer changed: the others
    // keep their layout and their meshes.
    const int unchanged = std::min(_firstChangedRow, count);
    FillRowsOfChangedWriters(messages, unchanged);
    // Rows that opening the tab hid are shown again as they stand.
    for (int index = _chatPoolIndex; index < unchanged; ++index) {
        _chatMessagePool->GetTile(index);
    }
    for (int index = unchanged; index < count; ++index) {
        FillRow(index, messages[index]);
    }
    _firstChangedRow = count;
    _chatPoolIndex = count;
    _chatMessagePool->EndOfRefresh(_chatPoolIndex);
}

void GuildChatMessagesView::FillRow(int index, const Message& message)
{
    const GuildMemberConfig* member = FindMember(message.from);
    auto& row = static_cast<PlayerMessageWidget&>(_chatMessagePool->GetTile(index));
    row.InitModels(_guildModel, _playerProgressionModel, _itemModel, _dateModel, _constantModel, _pvpModel);
    row.SetChatMessage(message, member);
    _shownWriters.Set(message.from, PlayerMessageWidget::Writer::Of(member));
}

void GuildChatMessagesView::FillRowsOfChangedWriters(const std::vector<Message>& messages, int end)
{
    // The guild's members are few beside a long chat's rows, which are walked only when one of them changed.
    std::vector<std::string> changed;
    for (auto& [id, shown] : _shownWriters) {
        PlayerMessageWidget::Writer writer = PlayerMessageWidget::Writer::Of(FindMember(id));
        if (writer != shown) {
            changed.push_back(id);
            shown = std::move(writer);
        }
    }
    if (changed.empty()) {
        return;
    }
    for (int index = 0; index < end; ++index) {
        if (Contains(changed, messages[index].from)) {
            FillRow(index, messages[index]);
        }
    }
}

void GuildChatMessagesView::RefreshTimes(const RectTransform& viewport)
{
    // The rows stand one under the other in their order, so those in view are found by halving, in a chat of a thousand
    // lines as in one of ten.
    const Rect view = viewport.LocalRect();
    const auto bounds = [&](const Handle<ChatMessageWidget>& tile) {
        return RectTransform::Of(tile->Owner()).BoundsIn(viewport.GetTransform());
    };
    const std::vector<Handle<ChatMessageWidget>>& tiles = _chatMessagePool->GetAllTiles();
    // The rows in use come first.
    const auto used = std::partition_point(
        tiles.begin(), tiles.end(), [](const Handle<ChatMessageWidget>& tile) { return tile->Owner().IsActiveSelf(); });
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
}

void GuildChatLogsView::SetTabSelected()
{
    _systemMessagePool->EndOfRefresh(0);
}

void GuildChatLogsView::RefreshChat(bool)
{
    _systemPoolIndex = 0;
    if (_guildModel) {
        const std::vector<Message> messages = _chatModel->LogMessages();
        for (const Message& message : messages) {
            if (message.message.empty()) {
                continue;
            }
            const bool isNewRow = _systemMessagePool->IsMissing(_systemPoolIndex);
            auto& row = static_cast<SpecialMessageWidget&>(_systemMessagePool->GetTile(_systemPoolIndex));
            row.InitModels(_guildModel, _playerProgressionModel, _itemModel, _dateModel, _constantModel, _pvpModel);
            row.SetChatMessage(message, FindMember(message.message));
            // A row keeps its text for good, and the group looks at all of its texts as one joins.
            if (isNewRow && _entryTexts && row.MessageText()) {
                _entryTexts->Add(*row.MessageText());
            }
            row.Owner().SetSiblingIndex(_systemPoolIndex);
            ++_systemPoolIndex;
        }
    }
    _systemMessagePool->EndOfRefresh(_systemPoolIndex);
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

int GuildChatTradingView::RemainingSeconds(const std::vector<Message>& messages, int index,
                                           const GuildMemberConfig& member)
{
    const Message& message = messages[index];
    if (!_userLastRequestById.Contains(message.message)) {
        int last = -1;
        for (int other = 0; other < std::ssize(messages); ++other) {
            const bool isRequest = messages[other].from.find("SYSTEM_REQUEST") != std::string::npos;
            if (isRequest && messages[other].message == message.message) {
                last = other;
            }
        }
        _userLastRequestById.Set(message.message, last);
    }
    const DateTime now = _dateModel->GetCurrentServerUtcDateTime();
    if (_userLastRequestById.At(message.message) == index) {
        return SecondsUntil(member.requestTimeoutAt, now);
    }
    // An entry whose date is no date has expired, and is left out for that.
    const double timeout = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_PENDING_TOKEN_TIMEOUT);
    const DateTime end = DateTime::TryParse(message.date).value_or(now).AddSeconds(timeout * 60);
    return static_cast<int>((end - now).TotalSeconds());
}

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
    _displayedDonationMessages.clear();
    _userLastRequestById.Clear();
    _donationPoolIndex = 0;
    if (_guildModel) {
        const std::vector<Message> messages = _chatModel->TokenMessages();
        const double shownMax = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MAX_SHOWN_TRADE_REQUEST);
        // Only the oldest entries count, shown or not.
        const int considered = std::min(static_cast<int>(std::ssize(messages)), static_cast<int>(shownMax) + 1);
        for (int index = 0; index < considered; ++index) {
            const Message& message = messages[index];
            const GuildMemberConfig* member = FindMember(message.message);
            if (!member || !IsShown(messages, index, *member)) {
                continue;
            }
            _displayedDonationMessages.push_back(message);
            auto& row = static_cast<DonationMessageWidget&>(_donateMessagePool->GetTile(_donationPoolIndex));
            row.InitModels(_guildModel, _playerProgressionModel, _itemModel, _dateModel, _constantModel, _pvpModel,
                           _soldiersConfigModel, _playerSessionModel);
            row.SetChatMessage(message, *member, _donationPoolIndex);
            row.Owner().SetSiblingIndex(_donationPoolIndex);
            ++_donationPoolIndex;
        }
    }
    _donateMessagePool->EndOfRefresh(_donationPoolIndex);
}

} // namespace Halberd
