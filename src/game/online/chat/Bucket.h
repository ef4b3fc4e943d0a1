#pragma once

#include "base/object/InstanceCounter.h"
#include "base/signals/Signal.h"
#include "base/tasks/Routine.h"
#include "game/online/chat/BucketAnswers.h"
#include "game/online/chat/Message.h"

namespace Halberd {

class GameSession;
class MeridianRequest;

/// A log keeps numbered entries; an object, one shared document.
enum class BucketType
{
    BUCKET_OBJECT,
    BUCKET_LOG,
};
ENUM_NAMES(BucketType, BUCKET_OBJECT, BUCKET_LOG)

/// One bucket of a chat session: its read loop, its history and its writes, each a routine on the process-wide host.
/// Every failure is a text on `errorTriggered`, and none stops the read loop.
class Bucket final : public Object
{
    DECLARE_TYPE(Bucket, Object);

public:
    /// Seconds of game time between the end of one poll and the next.
    static constexpr int REFRESH_DELAY = 2;

    /// Failed polls of one run of the loop before the error signal is raised.
    static constexpr int TIMEOUT_LIMIT = 3;

    /// Called for each entry of a poll, and once with none after each poll that was answered.
    using OnMessageReceivedDelegate = Delegate<void(GameSession&, const Message*)>;
    using OnMessagesUpdatedDelegate = Delegate<void()>;
    using OnMessageWrittenDelegate = Delegate<void(GameSession&, bool)>;

    /// "log" or "object", as the service names them.
    static std::string BucketTypeToString(BucketType type);

    /// No rights are "rw".
    Bucket(std::string id, std::optional<std::string> rights, BucketType type, Handle<GameSession> session);

    const std::string& Id() const { return _id; }
    const std::string& Rights() const { return _rights; }
    BucketType BType() const { return _type; }
    const std::optional<DataFromBucket>& Data() const { return _data; }
    int LastIndex() const { return _lastIndex; }

    /// The entries of the last batch.
    const std::vector<Message>& Messages() const { return _messages; }
    bool IsReading() const { return static_cast<bool>(_readMessageRoutine); }

    /// Replaces a running loop.
    void ReadMessages(OnMessageReceivedDelegate onReceived, OnMessagesUpdatedDelegate onUpdated);
    void StopReadMessages();

    /// The log's entries from `start` to `end`; -1 leaves either out. An object bucket has no history.
    void FetchData(OnMessagesUpdatedDelegate onUpdated, int start, int end);
    void WriteMessage(const Message& message, OnMessageWrittenDelegate onWritten = nullptr);

    /// The record of an object bucket's answer. Without one, `failure` says why, as the read loop's error does.
    static std::optional<GetDataFromBucket> ReadObjectAnswer(const std::string& answer, std::string& failure);

    /// Raises the signal at the counter's fourth call, and starts counting again.
    void HandleError(const std::string& text, const std::string& code, int& counter);

    Signal<const std::string&> errorTriggered;

private:
    Task<> ReadMessagesRoutine(OnMessageReceivedDelegate onReceived, OnMessagesUpdatedDelegate onUpdated);
    Task<> FetchDataRoutine(OnMessagesUpdatedDelegate onUpdated, int start, int end);
    Task<> WriteDataRoutine(std::string data, OnMessageWrittenDelegate onWritten);

    /// The session's address, with its id and this bucket's.
    Ref<MeridianRequest> CreateRequest(const std::string& action) const;

    /// Fills the batch from a log's answer; false when it is no list.
    bool ReadLog(const std::string& answer, bool movesIndex);
    void ReadObject(const std::string& answer, int& failures, GameSession& session,
                    OnMessageReceivedDelegate onReceived, OnMessagesUpdatedDelegate onUpdated);

    std::string _id;
    std::string _rights;
    BucketType _type;
    std::optional<DataFromBucket> _data;
    Handle<GameSession> _session;
    int _lastIndex = -1;
    std::vector<Message> _messages;
    bool _shouldReadMessages = false;
    std::string _lastModifiedDate;
    Handle<Routine> _readMessageRoutine;

    /// A read loop keeps its bucket alive, so that a count of buckets tells whether a loop outlives its session.
    [[no_unique_address]] InstanceCounter<Bucket> _instances;
};

} // namespace Halberd
