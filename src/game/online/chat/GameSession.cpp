/*
 * Carries out the session operations as POST requests, one coroutine each. Creating and listing
 * buckets goes to the manager's session URL, while stop, info, leave and ban go to the session's
 * own cluster. Each routine waits for its request, looks at the transport error first and at the
 * parsed answer second, then reports through its callback. Of all the operations, only creating
 * and listing change local state, namely `buckets`.
 */
#include "game/online/chat/GameSession.h"

#include "base/log/Console.h"
#include "base/types/JsonReader.h"
#include "framework/core/Routiner.h"
#include "game/online/chat/GameSessionManager.h"
#include "game/online/profile/JsonUtilityHelper.h"
#include "game/online/profile/MeridianRequest.h"

namespace Halberd {
namespace {

// For answers that listing and info cannot parse; the other operations word this case themselves.
constexpr const char* UNREADABLE = "The service's answer cannot be read";

/// A record of the answer, or none when it is no object of that form.
template <class T>
std::optional<T> ReadAnswer(const std::string& answer)
{
    // Only a FormatError becomes none, whether the text is no JSON or does not fit T. Any other
    // exception passes on to the calling routine.
    try {
        return JsonReader().Read<T>(Json::Parse(answer));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Ids go in as they stand, without quotes: 12 and 7 give [12,7], and an empty list gives [].
std::string JoinIds(const std::vector<std::string>& ids)
{
    std::string text = "[";
    for (size_t index = 0; index < ids.size(); ++index) {
        text += (index > 0 ? "," : "") + ids[index];
    }
    return text + "]";
}

} // namespace

// Fills in the two fields that every operation shares. The caller adds its own before sending.
Ref<MeridianRequest> GameSession::CreateRequest(const std::string& url, const std::string& action) const
{
    const auto request = New<MeridianRequest>(url, "POST");
    request->AddField("action", action);
    request->AddField("game_session_id", _id);
    return request;
}

void GameSession::CreateBucket(const std::string& id, BucketType type, OnBucketCreatedDelegate callback,
                               std::optional<std::string> rights)
{
    // The callback does not run in this case, so a caller must not wait for it.
    if (_id.empty()) {
        return;
    }
    RoutineManager::StartRoutine(CreateBucketRoutine(id, type, callback, std::move(rights)));
}

// Takes its arguments by value because the coroutine outlives the call that started it; references
// to the caller's strings would dangle after the first suspension.
Task<> GameSession::CreateBucketRoutine(std::string id, BucketType type, OnBucketCreatedDelegate callback,
                                        std::optional<std::string> rights)
{
    // Keeps the session alive until the routine ends. Without it, a caller that lets go during the
    // request would leave `this` and `buckets` dangling after the await. The other routines do the
    // same.
    const Ref<GameSession> self(this);
    const Ref<MeridianRequest> request = CreateRequest(GameSessionManager::GetSessionURL(), "bucket_create");
    request->AddField("type", Bucket::BucketTypeToString(type));
    request->AddField("bucket", id);
    // Left out altogether when not given, rather than sent empty.
    if (rights) {
        request->AddField("rights", *rights);
    }
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        Console::Log("[GameSession][CreateBucketRoutine] Failed with error : " + error);
        callback(error, *this);
        co_return;
    }
    const std::optional<CreateBucketJson> answer = ReadAnswer<CreateBucketJson>(request->AnswerText());
    // Any error field counts as a failure here, even an empty one, whereas LeaveRoutine passes
    // over an empty error. An answer without a session id fails as well, in the next test.
    if (answer && answer->error) {
        const std::string reason = answer->reason.value_or("");
        Console::Log("[GameSession][CreateBucketRoutine] An error occured : " + *answer->error + " Reason : " + reason);
        callback("An error occured : " + *answer->error + " Reason : " + reason, *this);
        co_return;
    }
    if (!answer || !answer->gameSessionId) {
        Console::Log("[GameSession][CreateBucketRoutine] Error : game_Session_id not found in json");
        callback(std::string("game_Session_id not found in json"), *this);
        co_return;
    }
    // Stored before the callback runs, so that the callback can already find the bucket in the
    // session.
    buckets.Set(id, New<Bucket>(id, rights, type, Handle<GameSession>(this)));
    callback(std::nullopt, *this);
}

void GameSession::ListBucket(OnBucketListedDelegate callback)
{
    RoutineManager::StartRoutine(ListBucketRoutine(callback));
}

Task<> GameSession::ListBucketRoutine(OnBucketListedDelegate callback)
{
    const Ref<GameSession> self(this);
    const Ref<MeridianRequest> request = CreateRequest(GameSessionManager::GetSessionURL(), "bucket_list");
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        callback(error);
        co_return;
    }
    // The whole list is read before any bucket is touched, so an unreadable answer leaves the map
    // as it was.
    const std::optional<std::vector<ListBucketJson>> listed =
        JsonUtilityHelper::FromJsonArray<ListBucketJson>(request->AnswerText());
    if (!listed) {
        callback(std::string(UNREADABLE));
        co_return;
    }
    for (const ListBucketJson& element : *listed) {
        // Looks for "log" anywhere in the type, in lower case: "chat_log" gives a log bucket, and
        // anything without it, "LOG" included, becomes an object bucket.
        const BucketType type =
            element.type.find("log") != std::string::npos ? BucketType::BUCKET_LOG : BucketType::BUCKET_OBJECT;
        buckets.Set(element.id, New<Bucket>(element.id, element.rights, type, Handle<GameSession>(this)));
    }
    callback(std::nullopt);
}

void GameSession::Stop(OnSessionClosedDelegate callback)
{
    Console::Log("[GameSession][Stop]");
    RoutineManager::StartRoutine(StopRoutine(callback));
}

Task<> GameSession::StopRoutine(OnSessionClosedDelegate callback)
{
    const Ref<GameSession> self(this);
    Console::Log("[GameSession][StopRoutine]");
    const Ref<MeridianRequest> request = CreateRequest(_cluster, "stop");
    co_await request->Send();
    // The callback learns only whether the session closed; the cause of a failure goes to the
    // console. Closed means that the answer could be read and names a session id. The local
    // buckets stay in place.
    bool isClosed = false;
    if (const std::string error = request->ErrorText(); !error.empty()) {
        Console::Log("[GameSession][StopRoutine] Failed with error : " + error);
    } else {
        Console::Log("[GameSession][StopRoutine] Request result : " + request->AnswerText());
        const std::optional<CreateBucketJson> answer = ReadAnswer<CreateBucketJson>(request->AnswerText());
        isClosed = answer && answer->gameSessionId;
    }
    callback(isClosed);
}

void GameSession::GetMeridianInfo(GetMeridianInfoDelegate callback)
{
    RoutineManager::StartRoutine(GetMeridianInfoRoutine(callback));
}

// The callback gets either an error or the info, never both: a transport error or an unreadable
// answer comes with no info, and a readable answer comes with no error.
Task<> GameSession::GetMeridianInfoRoutine(GetMeridianInfoDelegate callback)
{
    const Ref<GameSession> self(this);
    const Ref<MeridianRequest> request = CreateRequest(_cluster, "info");
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        callback(error, std::nullopt);
        co_return;
    }
    const std::optional<SessionInfoJson> answer = ReadAnswer<SessionInfoJson>(request->AnswerText());
    callback(answer ? std::nullopt : std::optional<std::string>(UNREADABLE), answer);
}

void GameSession::Leave(OnSessionLeavedDelegate callback)
{
    // The failure text is put before the raw answer when LeaveRoutine can make nothing of it.
    RoutineManager::StartRoutine(
        LeaveRoutine(CreateRequest(_cluster, "leave"), callback, "error while leaving the session: "));
}

void GameSession::Ban(const std::vector<std::string>& ids, OnSessionBannedDelegate callback)
{
    const Ref<MeridianRequest> request = CreateRequest(_cluster, "ban");
    request->AddField("banned", JoinIds(ids));
    RoutineManager::StartRoutine(LeaveRoutine(request, callback, "error while banning from the session: "));
}

// The order of the tests matters. A stated error wins, even when the answer also carries the
// session id; success then requires that id to equal this session's own. Whatever remains, an
// unreadable answer or another id, is reported as the failure text followed by the answer itself.
// On success the session object and its buckets are unchanged, and dropping them is up to the
// caller.
Task<> GameSession::LeaveRoutine(Ref<MeridianRequest> request,
                                 Delegate<void(const std::optional<std::string>&)> callback, std::string failure)
{
    const Ref<GameSession> self(this);
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        callback(error);
        co_return;
    }
    const std::optional<CreateBucketJson> answer = ReadAnswer<CreateBucketJson>(request->AnswerText());
    if (answer && answer->error && !answer->error->empty()) {
        callback(*answer->error + " " + answer->reason.value_or(""));
    } else if (answer && answer->gameSessionId == _id) {
        callback(std::nullopt);
    } else {
        callback(failure + request->AnswerText());
    }
}

// Leaves the buckets out; only the id and the cluster are written.
void GameSession::Print() const
{
    Console::Log("[GameSession]");
    Console::Log("--- id : " + _id);
    Console::Log("--- cluster : " + _cluster);
    Console::Log("------- END GameSession -------");
}

} // namespace Halberd
