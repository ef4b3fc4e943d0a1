#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/online/chat/Message.h"

namespace Halberd {

/// The guild's message of the day, the members' talk, token requests and donations, and the guild's events.
enum class ChatCategory
{
    MOTD = -1,
    Messages,
    Trading,
    Logs,
};
ENUM_NAMES(ChatCategory, MOTD, Messages, Trading, Logs)

/// The guild's chat as the screens see it: its connection, and the messages of each category in the order of their ids.
class ChatModel final : public StateModel
{
    DECLARE_TYPE(ChatModel, StateModel);

public:
    /// Also hands the token and the name to the UserProfileManager.
    void SetInfo(std::string sessionName, std::string accessToken, std::string cluster, std::string playerName);

    const std::string& SessionName() const { return _sessionName; }
    const std::string& AccessToken() const { return _accessToken; }
    const std::string& Cluster() const { return _cluster; }
    const std::string& PlayerName() const { return _playerName; }

    bool IsConnected() const { return _isConnected; }
    void SetConnected(bool isConnected);

    const std::vector<Message>& MOTDMessages() const { return _chatMessages.At(ChatCategory::MOTD); }
    const std::vector<Message>& MemberMessages() const { return _chatMessages.At(ChatCategory::Messages); }
    const std::vector<Message>& TokenMessages() const { return _chatMessages.At(ChatCategory::Trading); }
    const std::vector<Message>& LogMessages() const { return _chatMessages.At(ChatCategory::Logs); }

    /// 0 while there is none.
    int MaxMOTDMessageId() const;

    /// Null if there is none. It lasts until the category next changes.
    const Message* FindMessage(ChatCategory category, int id) const;

    /// Replaces a message of the same id. Whether or not it notifies, it tells `chatMessageStored` where the message
    /// went.
    void AddMessage(ChatCategory category, Message newMessage, bool notify);
    void ClearMessages();
    void NotifyChatMessageSent() { chatMessageSent.Execute(); }

    /// Disconnects without announcing it. The session's data stay.
    void Reset() override;

    Signal<bool> chatConnectionChanged;
    Signal<const Message&> chatMessageAdded;
    /// Each message stored, with its place in its category's list: the messages from there on may have moved, so
    /// that a screen which shows them in that order need only look at those again.
    Signal<ChatCategory, int> chatMessageStored;
    Signal<> chatMessageSent;
    Signal<> chatMessagesCleared;

private:
    bool _isConnected = false;
    std::string _sessionName;
    std::string _accessToken;
    std::string _cluster;
    std::string _playerName;
    OrderedMap<ChatCategory, std::vector<Message>> _chatMessages{
        {ChatCategory::MOTD, {}},
        {ChatCategory::Messages, {}},
        {ChatCategory::Trading, {}},
        {ChatCategory::Logs, {}},
    };
};

} // namespace Halberd
