/*
 * Stores the chat's messages in one list per category, sorted by id, and signals each change to
 * listeners. AddMessage keeps the order that MaxMOTDMessageId relies on when it takes the last
 * entry as the highest. Clearing empties the lists but keeps the categories, so later lookups
 * still find them.
 */
#include "game/online/chat/ChatModel.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "game/online/profile/UserProfileManager.h"

namespace Halberd {

void ChatModel::SetInfo(std::string sessionName, std::string accessToken, std::string cluster, std::string playerName)
{
    UserProfileManager& profile = Global<UserProfileManager>();
    // The profile takes its copies first, since the moves below empty the parameters.
    profile.accessToken = accessToken;
    profile.SetPlayerName(playerName);

    _sessionName = std::move(sessionName);
    _accessToken = std::move(accessToken);
    _cluster = std::move(cluster);
    _playerName = std::move(playerName);
}

void ChatModel::SetConnected(bool isConnected)
{
    _isConnected = isConnected;
    chatConnectionChanged.Execute(isConnected);
}

int ChatModel::MaxMOTDMessageId() const
{
    return MOTDMessages().empty() ? 0 : MOTDMessages().back().id;
}

const Message* ChatModel::FindMessage(ChatCategory category, int id) const
{
    return FindFirst(_chatMessages.At(category), [id](const Message& message) { return message.id == id; });
}

void ChatModel::AddMessage(ChatCategory category, Message newMessage, bool notify)
{
    std::vector<Message>& messages = _chatMessages.At(category);
    // With ids 3 and 7 held, 5 goes in at index 1, while another 7 replaces the one there.
    const auto place = std::ranges::lower_bound(messages, newMessage.id, {}, &Message::id);
    // Taken before the insertion, which can invalidate the iterator.
    const int index = static_cast<int>(place - messages.begin());
    if (place != messages.end() && place->id == newMessage.id) {
        *place = newMessage;
    } else {
        messages.insert(place, newMessage);
    }
    chatMessageStored.Execute(category, index);
    if (notify) {
        chatMessageAdded.Execute(newMessage);
    }
}

void ChatModel::ClearMessages()
{
    for (auto& [category, messages] : _chatMessages) {
        messages.clear();
    }
    chatMessagesCleared.Execute();
}

void ChatModel::Reset()
{
    _isConnected = false;
    ClearMessages();
}

} // namespace Halberd
