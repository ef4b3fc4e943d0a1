#pragma once

#include "framework/game/Service.h"
#include "game/online/chat/ChatCommands.h"
#include "game/online/chat/ChatModel.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class Bucket;
class ConstantsConfigModel;
class DateModel;
class GameSession;
class GuildModel;
class MessageManager;
class PlayerModel;
class PlayerProgressionModel;
class ProfanityCheckerModel;
struct ProfanityCheckerResponse;

/// Runs the guild chat: connects when the player's own guild carries its chat data, fills ChatModel with the guild's
/// messages, trade and log entries and its message of the day, sends the player's messages once moderated, and
/// applies the live guild data of the session's shared document. Its buckets are read only in the guild's states.
///
/// A connection counts from its start, so that a second one cannot begin while the first waits for the service, and
/// the answer of a manager that has been replaced is ignored. A disconnection stops whatever session is held, also
/// when the model has already been reset, so that no read loop outlives its connection.
class ChatService final : public Service
{
    DECLARE_TYPE(ChatService, Service);

public:
    /// Seconds of game time after the buckets start before the message of the day may be posted without history.
    static constexpr float BUCKET_CREATION_TIME_TO_WAIT = 5.0f;
    static constexpr char CHAT_BUCKET_NAME[] = "ChatBucket";
    static constexpr char TRADE_BUCKET_NAME[] = "TradeBucket";
    static constexpr char LOG_BUCKET_NAME[] = "LogBucket";
    static constexpr char DEFAULT_BUCKET_NAME[] = "default";
    static constexpr char PRODUCT_ID[] = "780";

    /// Older messages asked for by one history fetch.
    static constexpr int PAGE_COUNT = 30;

    ChatService();

    bool CanProcessMOTD() const;
    static bool IsMOTD(std::string_view text);

    /// Whether a connection is held or under way.
    bool HasSession() const { return _gameSession != nullptr; }

private:
    void OnConnect(const ConnectChatCommand& command);
    void OnDisconnect(const DisconnectChatCommand& command);
    void OnResetConnection(const ResetChatConnectionCommand& command);
    void OnFetchHistory(const FetchMessageHistoryCommand& command);
    void OnSendMessage(const SendChatMessageCommand& command);
    void OnTriggerMOTD(const TriggerMOTDCommand& command);
    void OnResetRequest(const ResetGuildMembersRequestCommand& command);
    void OnReset() override;

    void OnTesselReady();
    void OnGameInitialized();
    void OwnGuildUpdated();
    void OnGuildLeave();
    void DisconnectIfGuildless();
    void OnApplicationStateChanged(StateController* previous, StateController& next);

    /// With the own guild's chat data; false when it has none.
    bool ConnectWithGuildData();
    void Connect(const std::string& sessionName, const std::string& accessToken, const std::string& cluster,
                 const std::string& playerName);
    void OnMessageManagerReady(const Handle<MessageManager>& manager, const std::optional<std::string>& error);
    void Disconnect();

    static bool AllowsListening(const StateController& state);
    void ListenBuckets();
    void StopListeningBuckets();
    Task<> WaitBeforeMOTD();

    void OnDefaultReceived(GameSession& session, const Message* message);
    void OnDefaultUpdated();
    void OnChatReceived(GameSession& session, const Message* message);
    void OnChatUpdated();
    void OnTradeUpdated();
    void OnLogUpdated();
    void AddBatch(const Bucket& bucket, std::optional<ChatCategory> category);

    void ManageMotd(Bucket* bucket);
    void OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response);
    void OnMessageWrittenDelegate(GameSession& session, bool sent);
    void OnBucketErrorTriggered(const std::string& text);
    void HandleChatError(const std::string& text, const std::exception* exception = nullptr);

    /// Backslashes doubled, quotes escaped, then percent-encoded.
    static std::string EscapeText(std::string_view text);
    Bucket* FindBucket(const char* name) const;

    Handle<ChatModel> _chatModel;
    Handle<PlayerModel> _playerModel;
    Handle<GuildModel> _guildModel;
    Handle<DateModel> _dateModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ProfanityCheckerModel> _profanityCheckerModel;
    Handle<ConstantsConfigModel> _constantModel;

    Ref<MessageManager> _messageManager;
    Ref<GameSession> _gameSession;
    std::optional<Message> _motdMessage;

    /// Between a connection's start and its manager's answer.
    bool _isConnecting = false;

    bool _chatBucketConnected = false;
    bool _defaultBucketConnected = false;
    bool _fetchedBucketData = false;
    bool _waitedFetchingDefaultDuration = false;
    bool _isDonationPending = false;
};

} // namespace Halberd
