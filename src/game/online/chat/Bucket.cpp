/*
 * Polls, fetches and writes one chat bucket through requests to its session's cluster.
 * ReadMessages starts a loop that sends a long poll, hands the answer to ReadLog or ReadObject by
 * bucket type, reports through the delegates and waits before the next poll. FetchData and
 * WriteMessage start separate one-shot routines. The fetch and the loop fill the same batch of
 * messages, but only the loop moves the index from which the next poll starts. Poll failures pass
 * through a counter before they raise the error signal, while failures of a fetch raise it at
 * once.
 */
#include "game/online/chat/Bucket.h"

#include "base/tasks/Waits.h"
#include "base/types/JsonReader.h"
#include "engine/loop/Time.h"
#include "framework/core/Routiner.h"
#include "game/online/chat/GameSession.h"
#include "game/online/profile/JsonUtilityHelper.h"
#include "game/online/profile/MeridianRequest.h"

namespace Halberd {
namespace {

constexpr const char* LONG_POLL_SECONDS = "10";
constexpr const char* READ_TAG = "[Bucket][ReadMessagesRoutine]";

// The entry must have data, which is read unchecked; ReadLog tests for it first.
Message ToMessage(const GetDataFromBucket& entry)
{
    return {
        .id = entry.id,
        .from = entry.data->from,
        .fromName = entry.data->fromName,
        .message = entry.data->message,
        .date = entry.date,
    };
}

} // namespace

std::string Bucket::BucketTypeToString(BucketType type)
{
    return type == BucketType::BUCKET_LOG ? "log" : "object";
}

Bucket::Bucket(std::string id, std::optional<std::string> rights, BucketType type, Handle<GameSession> session)
    : _id(std::move(id)), _rights(rights.value_or("rw")), _type(type), _session(session)
{
}

void Bucket::ReadMessages(OnMessageReceivedDelegate onReceived, OnMessagesUpdatedDelegate onUpdated)
{
    // Set before the start, because the loop tests it before its first request. The old routine is
    // stopped first, so two loops never share the index and the batch.
    _shouldReadMessages = true;
    StopRoutine(_readMessageRoutine);
    _readMessageRoutine = RoutineManager::StartRoutine(ReadMessagesRoutine(onReceived, onUpdated));
}

void Bucket::StopReadMessages()
{
    // The loop also tests this flag between entries, so a delegate that stops reading gets no
    // further entry of that batch.
    _shouldReadMessages = false;
    StopRoutine(_readMessageRoutine);
    _readMessageRoutine = {};
}

void Bucket::FetchData(OnMessagesUpdatedDelegate onUpdated, int start, int end)
{
    if (_type == BucketType::BUCKET_LOG) {
        RoutineManager::StartRoutine(FetchDataRoutine(onUpdated, start, end));
    }
}

void Bucket::WriteMessage(const Message& message, OnMessageWrittenDelegate onWritten)
{
    RoutineManager::StartRoutine(WriteDataRoutine(message.Data(), onWritten));
}

void Bucket::HandleError(const std::string& text, const std::string& code, int& counter)
{
    // The count belongs to the caller. Within a read loop a good poll does not reset it, so
    // failures need not be consecutive: three raise it to 3 in silence, and the next one sets it
    // to 0 and raises the signal.
    if (counter < TIMEOUT_LIMIT) {
        ++counter;
        return;
    }
    counter = 0;
    errorTriggered.Execute(text + " (" + code + ")");
}

Ref<MeridianRequest> Bucket::CreateRequest(const std::string& action) const
{
    const auto request = New<MeridianRequest>(_session->Cluster(), "POST");
    request->AddField("action", action);
    request->AddField("game_session_id", _session->Id());
    request->AddField("bucket", _id);
    return request;
}

/// The loop keeps the bucket alive while it runs.
Task<> Bucket::ReadMessagesRoutine(OnMessageReceivedDelegate onReceived, OnMessagesUpdatedDelegate onUpdated)
{
    const Ref<Bucket> self(this);
    int failures = 0;
    while (_shouldReadMessages) {
        const Ref<MeridianRequest> request = CreateRequest("get");
        request->AddField("longpoll", LONG_POLL_SECONDS);
        // -1 means that no numbered entry has been seen yet, so the first poll names no start.
        if (_lastIndex != -1) {
            request->AddField("start", std::to_string(_lastIndex));
        }
        co_await request->Send();
        // The wait may have outlasted the session or the wish to read, so both are tested again
        // before the answer is used. The strong reference then holds the session while the
        // delegates run.
        const Ref<GameSession> session = _session.Lock();
        if (!_shouldReadMessages || !session) {
            break;
        }
        // A failed exchange is read like any answer, and so counts as an unreadable one.
        const std::string& answer = request->AnswerText();
        if (_type == BucketType::BUCKET_LOG) {
            if (ReadLog(answer, true)) {
                for (size_t index = 0; index < _messages.size() && _shouldReadMessages; ++index) {
                    onReceived(*session, &_messages[index]);
                }
                if (!_messages.empty()) {
                    onUpdated();
                }
                // Sent even when the batch was empty, so the receiver can tell an answered poll
                // without news from a failed one.
                onReceived(*session, nullptr);
            } else {
                HandleError(std::string(READ_TAG) + " Failed: error reading json array \n" + answer, "13", failures);
            }
        } else {
            ReadObject(answer, failures, *session, onReceived, onUpdated);
        }
        co_await WaitSeconds(REFRESH_DELAY);
    }
}

bool Bucket::ReadLog(const std::string& answer, bool movesIndex)
{
    const std::optional<std::vector<GetDataFromBucket>> entries =
        JsonUtilityHelper::FromJsonArray<GetDataFromBucket>(answer);
    // An unreadable answer returns before the batch is cleared, so the previous messages survive
    // it.
    if (!entries) {
        return false;
    }
    _messages.clear();
    for (const GetDataFromBucket& entry : *entries) {
        if (entry.data) {
            _messages.push_back(ToMessage(entry));
        }
        // After an entry with id 41 the next poll starts at 42 and does not ask for 41 again.
        // Entries without data move the index too; an id of 0, the default for a missing one, does
        // not.
        if (movesIndex && entry.id != 0) {
            _lastIndex = entry.id + 1;
        }
    }
    return true;
}

std::optional<GetDataFromBucket> Bucket::ReadObjectAnswer(const std::string& answer, std::string& failure)
{
    try {
        const Json json = Json::Parse(answer);
        if (json.IsObject()) {
            return JsonReader().Read<GetDataFromBucket>(json);
        }
        // Valid JSON of another kind, such as a list, ends here; text that is no JSON at all ends
        // in the catch below.
        failure = " Failed : error reading json";
    } catch (const FormatError&) {
        failure = " Failed: Cannot parse json";
    }
    return std::nullopt;
}

void Bucket::ReadObject(const std::string& answer, int& failures, GameSession& session,
                        OnMessageReceivedDelegate onReceived, OnMessagesUpdatedDelegate onUpdated)
{
    std::string failure;
    const std::optional<GetDataFromBucket> record = ReadObjectAnswer(answer, failure);
    if (!record) {
        HandleError(std::string(READ_TAG) + failure, "12", failures);
        return;
    }
    // An error answer is a valid object too, so it must be caught before its empty date could be
    // taken for a change.
    if (!record->error.empty()) {
        HandleError(std::string(READ_TAG) + " An error occured while fetching data: " + record->error + " -- " +
                        record->reason,
                    "11", failures);
        return;
    }
    // The first document is taken silently: only what changes after it is news.
    if (record->lastModified != _lastModifiedDate) {
        _data = record->data;
        // Must be worked out before the next line overwrites the date. With dates "A", "A", "B",
        // the first poll stores the document silently, the second changes nothing and the third
        // calls onUpdated.
        const bool isNews = !_lastModifiedDate.empty();
        _lastModifiedDate = record->lastModified;
        if (isNews) {
            onUpdated();
        }
    }
    onReceived(session, nullptr);
}

Task<> Bucket::FetchDataRoutine(OnMessagesUpdatedDelegate onUpdated, int start, int end)
{
    // Holds the bucket until the routine ends, even if its owner lets go during the request.
    const Ref<Bucket> self(this);
    const Ref<MeridianRequest> request = CreateRequest("get");
    request->AddField("longpoll", LONG_POLL_SECONDS);
    if (start != -1) {
        request->AddField("start", std::to_string(start));
    }
    if (end != -1) {
        request->AddField("end", std::to_string(end));
    }
    co_await request->Send();
    // False keeps the read loop's index where it is, so looking at old entries does not make the
    // loop receive them again.
    if (!ReadLog(request->AnswerText(), false)) {
        errorTriggered.Execute("[Bucket][FetchData] Failed : error while fetching messages json data (8)");
        co_return;
    }
    if (!_messages.empty()) {
        onUpdated();
    }
}

Task<> Bucket::WriteDataRoutine(std::string data, OnMessageWrittenDelegate onWritten)
{
    const Ref<Bucket> self(this);
    const Ref<MeridianRequest> request = CreateRequest("set");
    request->AddField("data", data);
    co_await request->Send();
    bool sent = false;
    if (const std::string error = request->ErrorText(); !error.empty()) {
        errorTriggered.Execute(
            "[Bucket][WriteData] Failed to send written message data to server with error : " + error + " (10)");
    } else {
        try {
            const auto answer = JsonReader().Read<WriteDataFromBucket>(Json::Parse(request->AnswerText()));
            // The write counts as accepted when the answer carries a session id; without one, its
            // error and reason are reported.
            sent = answer.gameSessionId.has_value();
            if (!sent) {
                errorTriggered.Execute("[Bucket][WriteData] Failed to parse json written message data with error : " +
                                       answer.error + " -- " + answer.reason + " (9)");
            }
        } catch (const FormatError&) {
            // An answer that cannot be read leaves the entry unsent, without a word.
        }
    }
    // The delegate needs a live session, so when it has gone the result is dropped.
    const Ref<GameSession> session = _session.Lock();
    if (onWritten && session) {
        onWritten(*session, sent);
    }
}

} // namespace Halberd
