#pragma once

#include "base/math/Color.h"
#include "base/time/DateTime.h"
#include "engine/ui/canvas/Insets.h"
#include "game/data/guild/GuildRank.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/online/chat/Message.h"

#include <optional>

namespace Engine {
class Image;
class LinearLayoutGroup;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class ConstantsConfigModel;
class DateModel;
class GuildMemberConfig;
class GuildModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class PvpModel;

/// One row of a guild chat channel: its time, its date and its text.
class ChatMessageWidget : public AbstractWidget
{
    DECLARE_TYPE(ChatMessageWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<ChatMessageWidget>& type);

    /// Called once, when the pool makes the row.
    virtual void InitChatMessageWidget() {}

    void SetChatMessage(const std::string& messageTime, const std::string& messageDate, const std::string& message);

    /// Null for a row without one.
    Text* MessageText() const;

protected:
    Handle<Text> _timeText;
    Handle<Text> _dateText;
    Handle<Text> _messageText;
};

/// A speech bubble with a portrait block: on one side for other players, on the other for the player's own rows.
class PlayerPortraitMessageWidget : public ChatMessageWidget
{
    DECLARE_TYPE(PlayerPortraitMessageWidget, ChatMessageWidget);

public:
    static void Describe(TypeBuilder<PlayerPortraitMessageWidget>& type);

    /// What a row shows of the member config of the player it names, so that a channel can tell which rows a change
    /// of the guild's members leaves as they are. A player who is no member of the guild shows none of it.
    struct ShownMember
    {
        static ShownMember Of(const GuildMemberConfig* member);

        bool isMember = false;
        std::string portrait;
        int pvpPoints = 0;
        GuildRank rank = GuildRank::RECRUIT;

        bool operator==(const ShownMember&) const = default;
    };

    /// The look of one side.
    struct PlayerPortrait
    {
        static void Describe(TypeBuilder<PlayerPortrait>& type);

        Handle<SceneObject> parent;
        Handle<Image> icon;
        Handle<Image> rankIcon;
        Handle<SceneObject> pointer;
        Handle<Image> pointerImage;
        Color pointerColor;
        Ref<Sprite> chatBackground;
        Color chatBackgroundColor;
    };

    /// Joins the row's name to the group of its channel's names, where the channel has one.
    void InitChatMessageWidget() override;

    virtual void InitModels(Handle<GuildModel> guildModel, Handle<PlayerProgressionModel> playerProgressionModel,
                            Handle<ItemsConfigModel> itemModel, Handle<DateModel> dateModel,
                            Handle<ConstantsConfigModel> constantModel, Handle<PvpModel> pvpModel);

    bool IsMyMessage(const std::string& playerId) const;

protected:
    /// The parts of a row that `SetChatMessage` draws.
    struct Row
    {
        bool isMyMessage = false;
        Ref<Sprite> playerPortrait;
        Ref<Sprite> playerRankIcon;
        std::string playerName;
        std::string playerRank;
        std::string messageTime;
        std::string messageDate;
        std::string message;
        bool isPlayerSpecificMessage = true;
    };

    Ref<Sprite> GetDefaultPlayerPortrait() const;
    Ref<Sprite> GetPlayerPortrait(const std::string& portraitId) const;
    Ref<Sprite> GetPlayerRankIcon(int pvpPoints) const;
    Ref<Sprite> GetPlayerRankBorder(int pvpPoints) const;
    std::string GetRankName(const std::string& playerId) const;
    static std::string GetTimeSinceMessage(std::optional<DateTime> localMessageTime);

    /// Fills the time and date of `row` from the message's date.
    static void SetMessageDate(Row& row, const Message& message);
    void SetChatMessage(const Row& row);
    /// A bubble keeps clear of the portrait on its side and takes the room of the other side's, so that a name of the
    /// entry's length with no blank to break at reads whole. An entry that names nobody has no portrait beside its
    /// bubble, which then takes the whole row: the reason of a failure can hold a long run without a break, such as
    /// the answer of the chat service.
    void SpreadBubble(bool isPlayerSpecificMessage, int side);

    std::vector<PlayerPortrait> _playerPortrait;
    /// The row's group, whose padding keeps the bubble clear of the portraits; none leaves the bubble where it is.
    Handle<LinearLayoutGroup> _rowLayout;
    Insets _plainRowPadding;
    /// The group's own padding, as the template gives it, read at the first entry.
    std::optional<Insets> _memberRowPadding;
    Handle<Image> _background;
    Handle<Text> _playerNameText;
    Handle<Text> _playerRankText;
    Color _nonPlayerMessageBackgroundColor = Color::FromHex(0x000000, 0.0f);

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PvpModel> _pvpModel;
    Handle<ItemsConfigModel> _itemModel;
    Handle<DateModel> _dateModel;
    Handle<ConstantsConfigModel> _constantModel;
};

/// A member's message, in the writer's colour.
class PlayerMessageWidget final : public PlayerPortraitMessageWidget
{
    DECLARE_TYPE(PlayerMessageWidget, PlayerPortraitMessageWidget);

public:
    static void Describe(TypeBuilder<PlayerMessageWidget>& type);

    /// `member` is null when the writer is no longer in the guild.
    void SetChatMessage(const Message& message, const GuildMemberConfig* member);
    std::string SetMessageRichText(const std::string& message, bool isMyMessage) const;

    /// Sets the time since the message again, which the row otherwise keeps from its filling.
    void RefreshTime();

private:
    std::optional<DateTime> _localMessageTime;
    Color _myMessageColor = Color::FromHex(0xFFFFFF);
    Color _otherMessageColor = Color::FromHex(0xFFFFFF);
};

/// An event of the guild's log: a join, a leave, a promotion, a request, the end of a war, a chat error.
class SpecialMessageWidget final : public PlayerPortraitMessageWidget
{
    DECLARE_TYPE(SpecialMessageWidget, PlayerPortraitMessageWidget);

public:
    static void Describe(TypeBuilder<SpecialMessageWidget>& type);

    /// `member` is the player the event concerns, null when that is no member.
    void SetChatMessage(const Message& message, const GuildMemberConfig* member);

    /// Empty for a type it does not know. `isPlayerSpecificMessage` tells whether the event names a member.
    std::string GetSystemMessageText(const std::string& messageType, const std::string& message,
                                     const std::string& playerName, bool& isPlayerSpecificMessage) const;

private:
    Color _systemMessageColor = Color::FromHex(0xFFFFFF);
    Color _nonPlayerSystemMessageColor = Color::FromHex(0xFFFFFF);
};

/// Makes the rows of a channel and has each set itself up once.
class ChatMessagePoolWidget final : public TilePoolWidget<ChatMessageWidget>
{
    DECLARE_TYPE(ChatMessagePoolWidget, TilePoolWidget);

public:
    static void Describe(TypeBuilder<ChatMessagePoolWidget>& type);

    void AddTile(int index, const std::monostate& args) override;
    /// Shows the channel's hint, where it has one, while no row is in use.
    void EndOfRefresh(int nbUsedTiles) override;

private:
    /// What a channel without a message says, such as a new guild's first chat.
    Handle<SceneObject> _emptyHint;
};

} // namespace Halberd
