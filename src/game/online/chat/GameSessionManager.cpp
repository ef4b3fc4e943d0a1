/*
 * Talks to the game-session service through POST requests, each sent by a coroutine that its
 * public method starts. Initialization stores the address and product id, then fetches the cluster
 * list, and only a readable answer sets the flag that CreateGameSession requires. Starting and
 * joining go to the one service address, while listing asks the clusters themselves, one after
 * another. Each routine holds a Ref to its manager, checks the transport error first, and only
 * then reads the JSON of the answer.
 */
#include "game/online/chat/GameSessionManager.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/types/JsonReader.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/Routiner.h"
#include "game/online/chat/GameSession.h"
#include "game/online/chat/SessionAnswers.h"
#include "game/online/profile/JsonUtilityHelper.h"
#include "game/online/profile/MeridianRequest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// ["a","b"], as the service reads a list of ids.
std::string QuotedIds(const std::vector<std::string>& ids)
{
    // The first id gets only its quotes and each later one a comma in front, so {"a","b"} becomes
    // ["a","b"] and an empty list becomes []. Ids go in unescaped, so they must hold no quote or
    // backslash.
    std::string text = "[";
    for (size_t index = 0; index < ids.size(); ++index) {
        text += (index > 0 ? ",\"" : "\"") + ids[index] + "\"";
    }
    return text + "]";
}

} // namespace

void GameSessionManager::Initialization(std::string meridianProductId, std::string gameSessionUrl,
                                        OnGameSessionManagerInit callback)
{
    // The routine reads both the address and the product id when it builds its request, so both
    // are stored before it starts. The address is shared by the process: initializing another
    // manager also redirects the later start and join requests of this one.
    Global<GameSessionAddress>().url = std::move(gameSessionUrl);
    _meridianProductId = std::move(meridianProductId);
    RoutineManager::StartRoutine(ListGameClusterRoutine(callback));
}

const std::string& GameSessionManager::GetSessionURL()
{
    return Global<GameSessionAddress>().url;
}

Task<> GameSessionManager::ListGameClusterRoutine(OnGameSessionManagerInit callback)
{
    // Keeps the manager alive while the routine is suspended in Send, even if its owner lets go
    // meanwhile. The routines take their parameters by value for a similar reason: a reference
    // could dangle after the first co_await.
    const Ref<GameSessionManager> self(this);
    const auto request = New<MeridianRequest>(GetSessionURL(), "POST");
    request->AddField("action", "clusters");
    request->AddField("productid", _meridianProductId);
    co_await request->Send();

    // A failed exchange leaves _isInit and _clusters as they were, so after a failed first attempt
    // CreateGameSession still does nothing.
    if (const std::string error = request->ErrorText(); !error.empty()) {
        Console::Log("[GameSessionManager][ListGameClusterRoutine] Failed with error : " + error);
        callback(error);
        co_return;
    }
    const std::string& answer = request->AnswerText();
    // Collected apart from _clusters, so that an answer that breaks off at a bad element cannot
    // leave half a list in the member.
    std::vector<std::string> clusters;
    try {
        const Json json = Json::Parse(answer);
        for (const Json& cluster : json.At("clusters").AsArray()) {
            // The prefix turns each entry into an address that ListGameSessionRoutine can post to
            // as it stands.
            clusters.push_back("https://" + cluster.AsText());
        }
    } catch (const Error& failure) {
        LiveLogger::LogWarning(fmt::format("Can't list Game Clusters :\n {} \n {}", answer, failure.what()));
        co_return;
    }
    // The list and the flag are set before the callback, so that a callback which creates or lists
    // sessions at once finds the manager ready. An empty cluster list counts as initialized too.
    _clusters = std::move(clusters);
    _isInit = true;
    callback(std::nullopt);
}

void GameSessionManager::CreateGameSession(OnGameSessionCreated callback, const std::vector<std::string>& allowed,
                                           std::optional<std::string> expirationInSecond,
                                           std::optional<std::string> portal, std::optional<std::string> matchmaking)
{
    if (!_isInit) {
        return;
    }
    // Used only when the caller names no portal: "iOS" for an iOS target, "google" for every other
    // one.
    const std::string platform = Global<SharedSymbols>().IS_TARGETING_IOS ? "iOS" : "google";
    // The ids become text here, so the routine owns a string and does not depend on the caller's
    // vector after this call returns.
    RoutineManager::StartRoutine(CreateGameSessionRoutine(callback, QuotedIds(allowed), std::move(expirationInSecond),
                                                          portal.value_or(platform), std::move(matchmaking)));
}

Task<> GameSessionManager::CreateGameSessionRoutine(OnGameSessionCreated callback, std::string allowed,
                                                    std::optional<std::string> expirationInSecond, std::string portal,
                                                    std::optional<std::string> matchmaking)
{
    const Ref<GameSessionManager> self(this);
    const auto request = New<MeridianRequest>(GetSessionURL(), "POST");
    request->AddField("action", "start");
    request->AddField("productid", _meridianProductId);
    request->AddField("allowed", allowed);
    // An absent option is left out of the request altogether instead of being sent as an empty
    // field. The same holds for matchmaking below.
    if (expirationInSecond) {
        request->AddField("expiration", *expirationInSecond);
    }
    request->AddField("portal", portal);
    if (matchmaking) {
        request->AddField("matchmaking", *matchmaking);
    }
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        callback(nullptr, "Failed with error : " + error);
        co_return;
    }
    std::optional<SessionJson> answer;
    try {
        answer = JsonReader().Read<SessionJson>(Json::Parse(request->AnswerText()));
    } catch (const FormatError&) {
        co_return;
    }
    // The exchange can succeed and the answer still carry an error of the service. With the error
    // "denied" and the reason "full" the callback gets "Failed with error : denied full".
    if (answer->error) {
        callback(nullptr, "Failed with error : " + *answer->error + " " + answer->reason.value_or(""));
    } else if (answer->cluster && answer->gameSessionId) {
        // A session needs both its id and its cluster, whose address gets the same prefix as the
        // entries of _clusters.
        callback(New<GameSession>(*answer->gameSessionId, "https://" + *answer->cluster), std::nullopt);
    }
}

void GameSessionManager::ListGameSession(OnGameSessionListed callback, std::optional<std::string> cluster)
{
    std::vector<std::string> clusters = cluster ? std::vector{*cluster} : _clusters;
    // With nothing to ask, as before the clusters are known, the callback runs at once, inside
    // this call, with an empty list and no error.
    if (clusters.empty()) {
        callback({}, std::nullopt);
        return;
    }
    RoutineManager::StartRoutine(ListGameSessionRoutine(callback, std::move(clusters)));
}

/// The sessions of the clusters that answered come even when another has failed.
Task<> GameSessionManager::ListGameSessionRoutine(OnGameSessionListed callback, std::vector<std::string> clusters)
{
    const Ref<GameSessionManager> self(this);
    std::vector<Ref<GameSession>> sessions;
    // Holds only the latest failure. If the first and third of three clusters fail, the callback
    // gets the second one's sessions together with the third one's error.
    std::optional<std::string> failure;
    for (const std::string& cluster : clusters) {
        const auto request = New<MeridianRequest>(cluster, "POST");
        request->AddField("productid", _meridianProductId);
        request->AddField("action", "list");
        // Awaited inside the loop, so the clusters are asked strictly in turn and the time taken
        // grows with their number.
        co_await request->Send();
        if (const std::string error = request->ErrorText(); !error.empty()) {
            failure = "Error with cluster " + cluster + " : " + error;
            continue;
        }
        // An answer that yields no array counts as a cluster without sessions and does not set the
        // failure.
        const std::optional<std::vector<SessionJson>> listed =
            JsonUtilityHelper::FromJsonArray<SessionJson>(request->AnswerText());
        for (const SessionJson& element : listed.value_or(std::vector<SessionJson>())) {
            // Unlike a newly started session, a listed one is kept even when its id or cluster is
            // absent; the missing part becomes an empty string.
            const std::string address = element.cluster ? "https://" + *element.cluster : "";
            sessions.push_back(New<GameSession>(element.gameSessionId.value_or(""), address));
        }
    }
    callback(sessions, failure);
}

void GameSessionManager::JoinSession(OnGameSessionJoined callback, const std::string& sessionId)
{
    // The routine's parameter is a copy of the id, so the caller's string may go away while the
    // request is under way. Joining does not require the cluster list.
    RoutineManager::StartRoutine(JoinSessionRoutine(callback, sessionId));
}

Task<> GameSessionManager::JoinSessionRoutine(OnGameSessionJoined callback, std::string sessionId)
{
    const Ref<GameSessionManager> self(this);
    const auto request = New<MeridianRequest>(GetSessionURL(), "POST");
    request->AddField("action", "join");
    request->AddField("game_session_id", sessionId);
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        callback(error);
        co_return;
    }
    Console::Log(request->AnswerText());
    try {
        const auto answer = JsonReader().Read<SessionJson>(Json::Parse(request->AnswerText()));
        // An error in the answer reaches the caller joined to its reason, such as "denied : full";
        // without an error the callback gets none, which means joined.
        callback(answer.error ? std::optional(*answer.error + " : " + answer.reason.value_or("")) : std::nullopt);
    } catch (const FormatError&) {
        callback(std::string("The service's answer to a join cannot be read"));
    }
}

} // namespace Halberd
