/*
 * Keeps game sessions in a map by id, filled from the answers of one GameSessionManager.
 * Initialization must come first, because it makes the session manager that the other requests go
 * through. CreateChat and JoinSession are chains in which each step starts from the callback of
 * the one before, and a failing step ends the chain by passing its error to the caller.
 */
#include "game/online/chat/MessageManager.h"

#include "base/log/Console.h"

namespace Halberd {

void MessageManager::Initialization(const std::string& productId, const std::string& sessionUrl, OnInitialized callback)
{
    // Stored before the session manager starts, because OnSessionManagerInit passes the outcome on
    // through it.
    _callback = callback;
    _sessionManager = New<GameSessionManager>();
    _sessionManager->Initialization(productId, sessionUrl, {this, &MessageManager::OnSessionManagerInit});
    _sessions.Clear();
}

std::vector<Ref<GameSession>> MessageManager::GameSessions() const
{
    return _sessions.Values();
}

void MessageManager::OnSessionManagerInit(const std::optional<std::string>& error)
{
    // An empty error text counts as success and becomes none, so the receiver needs to test only
    // whether there is an error.
    _callback(error && !error->empty() ? error : std::nullopt);
}

void MessageManager::CreateChat(OnChatCreated callback, const std::vector<std::string>& participants)
{
    const auto created = [this, callback](const Ref<GameSession>& session, const std::optional<std::string>& error) {
        if (error || !session) {
            callback(error, std::nullopt, std::nullopt);
            return;
        }
        // Recorded before the bucket exists, so the session stays in GameSessions() even when
        // creating its bucket fails.
        _sessions.Set(session->Id(), session);
        session->CreateBucket(CHAT_BUCKET, BucketType::BUCKET_LOG,
                              {this, [callback](const std::optional<std::string>& failure, GameSession& chat) {
                                   if (failure) {
                                       callback(failure, std::nullopt, std::nullopt);
                                   } else {
                                       callback(std::nullopt, chat.Id(), std::string(CHAT_BUCKET));
                                   }
                               }});
    };
    _sessionManager->CreateGameSession({this, created}, participants);
}

void MessageManager::UpdateListSession(OnResult callback)
{
    _sessionManager->ListGameSession({this, [this, callback](const std::vector<Ref<GameSession>>& sessions,
                                                             const std::optional<std::string>& error) {
                                          // One failing cluster makes the whole update fail:
                                          // sessions that came from the others are then not
                                          // recorded. JoinSession below is more lenient.
                                          if (!error) {
                                              Record(sessions);
                                          }
                                          callback(error);
                                      }});
}

void MessageManager::JoinSession(OnResult callback, const std::string& sessionId)
{
    Console::Log("JoiningSession " + sessionId);
    const auto listed = [this, callback, sessionId](const std::vector<Ref<GameSession>>& sessions,
                                                    const std::optional<std::string>&) {
        // The listing's error is ignored, since the joined session may be on a cluster that did
        // answer. What decides is whether its id is in the map once the new sessions are recorded;
        // one known from before is found as well.
        Record(sessions);
        if (const Ref<GameSession>* session = _sessions.Find(sessionId)) {
            (*session)->ListBucket(callback);
        } else {
            callback("Error : Session " + sessionId + " not found in the updated list");
        }
    };
    // The listing starts only after a successful join. The lambdas capture the callback, the id
    // and each other by copy, because this method has returned by the time they run.
    _sessionManager->JoinSession({this,
                                  [this, callback, listed](const std::optional<std::string>& error) {
                                      if (error) {
                                          callback(error);
                                          return;
                                      }
                                      _sessionManager->ListGameSession({this, listed});
                                  }},
                                 sessionId);
}

void MessageManager::Record(const std::vector<Ref<GameSession>>& sessions)
{
    // Only adds to the map: a session missing from a later listing stays known until
    // Initialization clears it.
    for (const Ref<GameSession>& session : sessions) {
        _sessions.Set(session->Id(), session);
    }
}

} // namespace Halberd
