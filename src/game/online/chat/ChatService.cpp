/*
 * Keeps one chat session in step with the player's own guild. Commands and guild events lead to
 * Connect, which waits for a MessageManager, then builds a GameSession with its buckets and marks
 * ChatModel connected; Disconnect undoes this. While a guild state is current, bucket callbacks
 * copy messages into ChatModel and live data into GuildModel, and they set the flags that decide
 * when the message of the day may go out. The player's own text takes two steps: OnSendMessage
 * requests a profanity check, and OnProfanityChecked writes the outcome to the chat bucket.
 */
#include "game/online/chat/ChatService.h"

#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/online/chat/GameSession.h"
#include "game/online/chat/GuildChatHelper.h"
#include "game/online/chat/MessageManager.h"
#include "game/online/moderation/ProfanityCheckerCommands.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Serves twice in ManageMotd: as the age at which a copy is due again, and as the distance by
// which a first message is dated back so that it is due at once.
constexpr double MOTD_REPOST_HOURS = 24;

/// The buckets in the order in which they are read.
constexpr const char* LISTENED_BUCKETS[] = {
    ChatService::DEFAULT_BUCKET_NAME,
    ChatService::CHAT_BUCKET_NAME,
    ChatService::TRADE_BUCKET_NAME,
    ChatService::LOG_BUCKET_NAME,
};

// The product number is written out in the text, so it does not follow a change of PRODUCT_ID.
std::string ManagerFailure(const std::string& cluster)
{
    return "[ChatService] Error while trying to initialize chat's message manager for product 780 at " + cluster;
}

} // namespace

// The date and progression models are not fetched here: they arrive with OnTesselReady, and until
// then their handles are null. Methods that use them have to check first.
ChatService::ChatService()
    : _chatModel(GetModel<ChatModel>()),
      _playerModel(GetModel<PlayerModel>()),
      _guildModel(GetModel<GuildModel>()),
      _profanityCheckerModel(GetModel<ProfanityCheckerModel>()),
      _constantModel(GetModel<ConstantsConfigModel>())
{
    BindCommand(&ChatService::OnConnect);
    BindCommand(&ChatService::OnDisconnect);
    BindCommand(&ChatService::OnResetConnection);
    BindCommand(&ChatService::OnFetchHistory);
    BindCommand(&ChatService::OnSendMessage);
    BindCommand(&ChatService::OnTriggerMOTD);
    BindCommand(&ChatService::OnResetRequest);
    // The event also brings answers to checks that others asked for, so the handler compares the
    // sender with this service.
    _profanityCheckerModel->profanityChecked.Bind({this, &ChatService::OnProfanityChecked});
    _guildModel->ownGuildUpdated.Bind({this, &ChatService::OwnGuildUpdated});
    _guildModel->onGuildLeave.Bind({this, &ChatService::OnGuildLeave});
    _guildModel->guildHubInfoUpdated.Bind({this, &ChatService::DisconnectIfGuildless});
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &ChatService::OnTesselReady});
    GetModel<GameInitModel>()->gameInitialized.Bind({this, &ChatService::OnGameInitialized});
}

// Both buckets must have answered, and then either a chat update has come in or the wait has run
// out. The wait covers a guild whose chat has no history to deliver: without it, such a guild
// could not get its first message of the day.
bool ChatService::CanProcessMOTD() const
{
    return _chatBucketConnected && _defaultBucketConnected && (_fetchedBucketData || _waitedFetchingDefaultDuration);
}

// Expects the sender field of a message, not its body: AddBatch passes `from`, which ManageMotd
// sets to SYSTEM_MOTD on the messages it makes up.
bool ChatService::IsMOTD(std::string_view text)
{
    return text == GuildChatHelper::SYSTEM_MOTD;
}

void ChatService::OnConnect(const ConnectChatCommand&)
{
    ConnectWithGuildData();
}

void ChatService::OnDisconnect(const DisconnectChatCommand&)
{
    Disconnect();
}

// Connect returns at once while a connection is held or under way, so the old one has to go first
// for new chat data to take effect.
void ChatService::OnResetConnection(const ResetChatConnectionCommand&)
{
    Disconnect();
    ConnectWithGuildData();
}

// Pages backwards from the first message in the model. With first id 50 it asks for 20 to 49,
// which is PAGE_COUNT messages; with first id 10 the lower end is held at 1, giving 1 to 9. The
// answer arrives through OnChatUpdated, like any other chat update.
void ChatService::OnFetchHistory(const FetchMessageHistoryCommand&)
{
    Bucket* chat = FindBucket(CHAT_BUCKET_NAME);
    const std::vector<Message>& messages = _chatModel->MemberMessages();
    if (!chat || messages.empty()) {
        return;
    }
    const int first = messages.front().id;
    // Below 2 there is no older id to ask for, and the upper end, first - 1, would fall under the
    // lower end of 1.
    if (first < 2) {
        return;
    }
    chat->FetchData({this, &ChatService::OnChatUpdated}, std::max(1, first - PAGE_COUNT), first - 1);
}

// Nothing is written to the bucket yet. The text is escaped before the check, and
// OnProfanityChecked writes what comes back without escaping it again; doing so in both places
// would encode it twice.
void ChatService::OnSendMessage(const SendChatMessageCommand& command)
{
    if (!_chatModel->IsConnected() || command.messageText.empty()) {
        return;
    }
    Dispatch(RequestProfanityCheckCommand{
        .sender = Handle<Object>(this),
        .text = EscapeText(command.messageText),
        .isRedactedTextRequired = true,
        .allowSoftError = true,
    });
}

void ChatService::OnTriggerMOTD(const TriggerMOTDCommand&)
{
    ManageMotd(FindBucket(CHAT_BUCKET_NAME));
}

// Clears the request and donation fields of the player's own record in the local guild model. No
// message or request leaves from here.
void ChatService::OnResetRequest(const ResetGuildMembersRequestCommand&)
{
    if (!_guildModel->ownGuild || !_playerProgressionModel) {
        return;
    }
    GuildMemberConfig& self = *_guildModel->ownGuild->members.At(_playerProgressionModel->id);
    self.requestLimit = 0;
    self.requestTimeoutAt.clear();
    self.soldierReference = 0;
    self.requestValue = 0;
    self.donationValue = 0;
    self.donationLimit = 0;
}

/// The game's reset has reset the chat model already, which says nothing of the session still held.
void ChatService::OnReset()
{
    // Removed first, so that no state change can start the buckets again after the reset.
    // OnGameInitialized adds the listener back.
    StateMachine().onStateChanged.RemoveAll(this);
    Disconnect();
}

void ChatService::OnTesselReady()
{
    _dateModel = GetTesselModel<DateModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void ChatService::OnGameInitialized()
{
    // Removing before adding keeps a single registration when the game is initialized more than
    // once.
    StateMachine().onStateChanged.RemoveAll(this);
    StateMachine().onStateChanged.Add({this, &ChatService::OnApplicationStateChanged});
}

// Runs on each update of the guild, so it must be cheap to repeat: with chat data present and a
// connection already held, Connect does nothing. Without a guild or its chat data, whatever is
// held is ended.
void ChatService::OwnGuildUpdated()
{
    try {
        if (!ConnectWithGuildData()) {
            Disconnect();
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while trying to update chat connection on guild info changes.", exception);
    }
}

void ChatService::OnGuildLeave()
{
    try {
        Disconnect();
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while trying to disconnect chat on guild left.", exception);
    }
}

/// A player put out of their guild learns of it from an answer of the hub or of the guild hub that has no guild for
/// them, and neither raises an update of the own guild: the chat ends then, rather than polling for ever with a token
/// that opens nothing and reporting it.
void ChatService::DisconnectIfGuildless()
{
    if (!_guildModel->ownGuild) {
        Disconnect();
    }
}

// The guild check comes first, since it may end the connection that the next test asks about.
// After that, the new state alone decides: entering a guild state starts the reading, or restarts
// it when coming from another guild state, and any other state stops it.
void ChatService::OnApplicationStateChanged(StateController*, StateController& next)
{
    DisconnectIfGuildless();
    if (!_chatModel->IsConnected()) {
        return;
    }
    try {
        if (AllowsListening(next)) {
            ListenBuckets();
        } else {
            StopListeningBuckets();
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while trying to start/stop listening chat messages on application state changes.",
                             exception);
    }
}

// True means that chat data was found and handed to Connect, not that a connection stands: Connect
// may have returned early, failed, or still be waiting for its manager.
bool ChatService::ConnectWithGuildData()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!guild || !guild->chat) {
        return false;
    }
    const GuildChatConfig& chat = *guild->chat;
    Connect(chat.id, chat.qorvmobiAccessToken, chat.cluster, _playerModel->PlayerUniqueName());
    return true;
}

void ChatService::Connect(const std::string& sessionName, const std::string& accessToken, const std::string& cluster,
                          const std::string& playerName)
{
    // Covers the wait as well as the finished connection, as the model is marked connected only
    // once the manager has answered.
    if (_chatModel->IsConnected() || _isConnecting) {
        return;
    }
    // A new connection must earn these again; left over from the last one, they would let the
    // message of the day go out before the new buckets have answered.
    _chatBucketConnected = false;
    _defaultBucketConnected = false;
    _fetchedBucketData = false;
    _waitedFetchingDefaultDuration = false;
    // Checked before `_isConnecting` is set, so a later guild update that brings a cluster can
    // still connect.
    if (cluster.empty()) {
        HandleChatError("[ChatService] Chat can't connect as Cluster/URL is empty for player " + playerName +
                        ", session " + sessionName + ". Contact server guys. (3)");
        return;
    }
    _chatModel->SetInfo(sessionName, accessToken, "https://" + cluster, playerName);
    try {
        _messageManager = New<MessageManager>();
        // Has to be set before Initialization, because OnMessageManagerReady drops an answer that
        // finds it false.
        _isConnecting = true;
        // The manager keeps its callback, so the callback must not own the manager.
        const Handle<MessageManager> manager = _messageManager;
        _messageManager->Initialization(PRODUCT_ID, _chatModel->Cluster(),
                                        {this, [this, manager](const std::optional<std::string>& error) {
                                             OnMessageManagerReady(manager, error);
                                         }});
    } catch (const std::exception& exception) {
        // Without this, the early return at the top of Connect would block further attempts until
        // a disconnection.
        _isConnecting = false;
        HandleChatError(
            fmt::format("{} ({})", ManagerFailure(_chatModel->Cluster()), GuildChatHelper::ERROR_4_INITIAL_CONFIG_NULL),
            &exception);
    }
}

/// The answer of a manager that a disconnection or a later connection has replaced comes too late.
void ChatService::OnMessageManagerReady(const Handle<MessageManager>& manager, const std::optional<std::string>& error)
{
    // If the player disconnects and connects again while manager A is starting, `_messageManager`
    // already holds B. A's answer then fails the comparison and cannot build a session for the
    // wrong connection.
    if (manager != Handle<MessageManager>(_messageManager) || !_isConnecting) {
        return;
    }
    _isConnecting = false;
    if (error) {
        HandleChatError(fmt::format("{} : {} ({})", ManagerFailure(_chatModel->Cluster()), *error,
                                    GuildChatHelper::ERROR_5_MESSAGE_MANAGER_FAIL_INIT));
        return;
    }
    const auto session = New<GameSession>(_chatModel->SessionName(), _chatModel->Cluster());
    for (const char* name : {DEFAULT_BUCKET_NAME, CHAT_BUCKET_NAME, LOG_BUCKET_NAME, TRADE_BUCKET_NAME}) {
        // Compares pointers, not characters. This holds because the list takes its names from the
        // same static arrays; a name from elsewhere would need a comparison by content, as in
        // ListenBuckets.
        const BucketType type = name == DEFAULT_BUCKET_NAME ? BucketType::BUCKET_OBJECT : BucketType::BUCKET_LOG;
        // The bucket gets a Handle to its session, not a Ref: the session owns its buckets, and an
        // owning reference back would keep both alive for ever.
        session->buckets.Set(name, New<Bucket>(name, "rw", type, Handle<GameSession>(session)));
    }
    _gameSession = session;
    // Entries of an earlier connection go before the buckets deliver the new ones.
    _chatModel->ClearMessages();
    _chatModel->SetConnected(true);
    // The answer may come when the player is already in a guild state. No state change would
    // follow to start the reading, so it is started here.
    const Handle<StateController> state = StateMachine().CurrentState();
    if (state && AllowsListening(*state)) {
        ListenBuckets();
    }
}

/// Whatever the model says: a reset may have cleared it while the session still reads.
void ChatService::Disconnect()
{
    // Together with dropping the manager, this makes OnMessageManagerReady ignore an answer still
    // on its way.
    _isConnecting = false;
    _messageManager = nullptr;
    // Taken before anything is torn down. With nothing held, as on each state change of a player
    // without a guild, the model is left alone.
    const bool isHeld = _chatModel->IsConnected() || _gameSession;
    // Needs `_gameSession` to reach the buckets, so it must run before the session is released
    // below.
    StopListeningBuckets();
    if (isHeld) {
        _chatModel->ClearMessages();
        _chatModel->SetConnected(false);
    }
    _chatBucketConnected = false;
    _defaultBucketConnected = false;
    _fetchedBucketData = false;
    _waitedFetchingDefaultDuration = false;
    _isDonationPending = false;
    _gameSession = nullptr;
    // The copy belongs to the guild just left; kept, its date could hold back the next guild's
    // message.
    _motdMessage.reset();
}

// Cast gives null for a state of another type, so any one match is enough. A new guild screen that
// shows the chat has to be added here, or its buckets stay silent.
bool ChatService::AllowsListening(const StateController& state)
{
    const StateController* current = &state;
    return Cast<GuildHUBState>(current) || Cast<GuildInfoState>(current) ||
           Cast<GuildEnlistementMissionChoiceState>(current) || Cast<GuildEnlistmentCollectionState>(current) ||
           Cast<GuildWarChoiceState>(current);
}

void ChatService::ListenBuckets()
{
    // Makes the call repeatable: a bucket that is already read is stopped and its error callback
    // unbound before both are set up again.
    StopListeningBuckets();
    if (!_gameSession) {
        return;
    }
    const OrderedMap<std::string, Ref<Bucket>>& buckets = _gameSession->buckets;
    for (const char* name : LISTENED_BUCKETS) {
        const Ref<Bucket>* bucket = buckets.Find(name);
        if (!bucket) {
            continue;
        }
        (*bucket)->errorTriggered.Bind({this, &ChatService::OnBucketErrorTriggered});
        // Only the default and chat buckets get a receive callback, because CanProcessMOTD waits
        // for these two. Trade and log entries just need their update callback.
        const std::string_view id = name;
        if (id == DEFAULT_BUCKET_NAME) {
            (*bucket)->ReadMessages({this, &ChatService::OnDefaultReceived}, {this, &ChatService::OnDefaultUpdated});
        } else if (id == CHAT_BUCKET_NAME) {
            (*bucket)->ReadMessages({this, &ChatService::OnChatReceived}, {this, &ChatService::OnChatUpdated});
        } else if (id == TRADE_BUCKET_NAME) {
            (*bucket)->ReadMessages(nullptr, {this, &ChatService::OnTradeUpdated});
        } else {
            (*bucket)->ReadMessages(nullptr, {this, &ChatService::OnLogUpdated});
        }
    }
    LiveLogger::Log("[ChatService] Joined GameSessionId : " + _chatModel->SessionName() +
                    " | bucketId : ChatBucket | cluster : " + _chatModel->Cluster());
    StartRoutine(*this, WaitBeforeMOTD());
}

// Goes through all buckets of the session. The flags for the message of the day stay as they are,
// so moving between screens does not lose them; Connect and Disconnect clear them.
void ChatService::StopListeningBuckets()
{
    if (!_gameSession) {
        return;
    }
    for (const Ref<Bucket>& bucket : _gameSession->buckets.Values()) {
        bucket->StopReadMessages();
        bucket->errorTriggered.Unbind({this, &ChatService::OnBucketErrorTriggered});
    }
}

// Raises the flag and posts nothing itself. The next chat callback or TriggerMOTDCommand that
// reaches ManageMotd makes use of it.
Task<> ChatService::WaitBeforeMOTD()
{
    co_await WaitSeconds(BUCKET_CREATION_TIME_TO_WAIT);
    _waitedFetchingDefaultDuration = true;
}

void ChatService::OnDefaultReceived(GameSession&, const Message*)
{
    _defaultBucketConnected = true;
}

// A missing bucket, document or data part is passed on as empty sets, so the guild model is told
// of the absence too.
void ChatService::OnDefaultUpdated()
{
    const Bucket* bucket = FindBucket(DEFAULT_BUCKET_NAME);
    if (!bucket || !bucket->Data() || !bucket->Data()->data) {
        _guildModel->ApplyRealTimeData({}, {});
        return;
    }
    const InnerDataFromBucket& data = *bucket->Data()->data;
    _guildModel->ApplyRealTimeData(data.members, data.leaderboards);
}

void ChatService::OnChatReceived(GameSession& session, const Message*)
{
    _chatBucketConnected = true;
    const Ref<Bucket>* chat = session.buckets.Find(CHAT_BUCKET_NAME);
    ManageMotd(chat ? chat->Get() : nullptr);
}

void ChatService::OnChatUpdated()
{
    Bucket* chat = FindBucket(CHAT_BUCKET_NAME);
    if (!chat) {
        return;
    }
    // Must precede ManageMotd, which looks in the model for the latest copy. Called earlier, it
    // could find none and post a message that another member has already posted.
    AddBatch(*chat, std::nullopt);
    _fetchedBucketData = true;
    ManageMotd(chat);
}

void ChatService::OnTradeUpdated()
{
    if (const Bucket* bucket = FindBucket(TRADE_BUCKET_NAME)) {
        AddBatch(*bucket, ChatCategory::Trading);
    }
}

void ChatService::OnLogUpdated()
{
    if (const Bucket* bucket = FindBucket(LOG_BUCKET_NAME)) {
        AddBatch(*bucket, ChatCategory::Logs);
    }
}

/// Without a category, the chat's own: the message of the day apart from the members' messages.
void ChatService::AddBatch(const Bucket& bucket, std::optional<ChatCategory> category)
{
    // Works on a copy, so the bucket keeps its encoded text. The last argument of AddMessage is
    // true for the final entry alone: three messages pass false, false, true, and an empty batch
    // passes nothing.
    const std::vector<Message> batch = bucket.Messages();
    for (size_t index = 0; index < batch.size(); ++index) {
        Message message = batch[index];
        message.message = PercentEncoding::Decode(message.message);
        const ChatCategory target =
            category.value_or(IsMOTD(message.from) ? ChatCategory::MOTD : ChatCategory::Messages);
        _chatModel->AddMessage(target, std::move(message), index + 1 == batch.size());
    }
}

/// One client of the guild posts the message of the day again at most once a day of its latest copy.
void ChatService::ManageMotd(Bucket* bucket)
{
    // Called from several events in no fixed order, so every condition is tested here and a call
    // that comes too early simply does nothing; a later event tries again.
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!bucket || !guild || guild->motd.empty() || !CanProcessMOTD() || !_dateModel) {
        return;
    }
    const DateTime now = _dateModel->GetCurrentServerUtcDateTime();
    const std::string text = EscapeText(guild->motd);
    // Kept for the rest of the connection. Where the guild has no copy yet, a made-up one dated 24
    // hours back passes the age test below at once.
    if (!_motdMessage) {
        const std::vector<Message>& copies = _chatModel->MOTDMessages();
        _motdMessage = copies.empty()
                           ? Message{1, GuildChatHelper::SYSTEM_MOTD, "", "", now.AddHours(-MOTD_REPOST_HOURS).ToText()}
                           : copies.back();
    }
    // A changed text does not itself cause a post; it goes out when the date is due. With a last
    // copy from Monday 10:00, a call on Tuesday at 9:00 writes nothing, and one at 10:00 or later
    // does. A date that cannot be parsed counts as due.
    _motdMessage->message = text;
    const std::optional<DateTime> posted = DateTime::TryParse(_motdMessage->date);
    if (!posted || now - *posted >= TimeSpan::FromHours(MOTD_REPOST_HOURS)) {
        // Set before the write, so that the next call finds a fresh date and does not post twice
        // while the write is under way. A failed write does not set it back.
        _motdMessage->date = now.ToText();
        bucket->WriteMessage(*_motdMessage, {this, &ChatService::OnMessageWrittenDelegate});
    }
}

// The connection may have ended while the check ran, so session and bucket are looked up anew and
// the message is dropped if they are gone. An error of the check drops it too. A true status sends
// the text as checked, a false one its redacted form.
void ChatService::OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response)
{
    Bucket* chat = FindBucket(CHAT_BUCKET_NAME);
    if (sender != this || response.isError || !_gameSession || !chat || !_playerProgressionModel) {
        return;
    }
    const Message message{
        .from = _playerProgressionModel->id,
        .fromName = _chatModel->PlayerName(),
        .message = response.status ? response.text : response.redactedText,
    };
    chat->WriteMessage(message, {this, &ChatService::OnMessageWrittenDelegate});
}

// Shared by the player's messages and the message of the day, so either one raises the notice.
void ChatService::OnMessageWrittenDelegate(GameSession&, bool sent)
{
    if (sent) {
        _chatModel->NotifyChatMessageSent();
    }
}

void ChatService::OnBucketErrorTriggered(const std::string& text)
{
    HandleChatError(text);
}

/// Errors have id 0, so that each replaces the last in the log.
void ChatService::HandleChatError(const std::string& text, const std::exception* exception)
{
    // Connecting can fail before OnTesselReady has supplied the date model; the device's UTC time
    // stands in then.
    const DateTime now = _dateModel ? _dateModel->GetCurrentServerUtcDateTime() : Time::UtcNow();
    const Message error{.id = 0, .from = GuildChatHelper::SYSTEM_ERROR, .message = text, .date = now.ToText()};
    _chatModel->AddMessage(ChatCategory::Logs, error, true);
    if (exception) {
        LiveLogger::LogError(text, *exception);
    } else {
        LiveLogger::LogError(text, InvalidOperationError("Chat bucket exception"));
    }
}

// Backslashes must come first. For a"b the result is a\"b before encoding; in the other order, the
// backslash added for the quote would itself be doubled and the quote left bare.
std::string ChatService::EscapeText(std::string_view text)
{
    const std::string escaped = Strings::Replace(Strings::Replace(text, "\\", "\\\\"), "\"", "\\\"");
    return PercentEncoding::Encode(escaped);
}

// Null without a session or for an unknown name, so callers test the result. The session owns the
// bucket: the pointer is for use within the call, as a disconnection or a replaced bucket can end
// it.
Bucket* ChatService::FindBucket(const char* name) const
{
    const Ref<Bucket>* bucket = _gameSession ? _gameSession->buckets.Find(name) : nullptr;
    return bucket ? bucket->Get() : nullptr;
}

} // namespace Halberd
