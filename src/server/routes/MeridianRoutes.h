#pragma once

#include "base/json/Json.h"
#include "base/object/FunctionRef.h"
#include "base/time/DateTime.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/http/HeldPolls.h"

#include <chrono>
#include <functional>
#include <map>
#include <mutex>

namespace GameServer {

class ChatStore;
class Form;
class GuildStore;
class PlayerStore;
class Rules;
struct ChatGrant;
struct GuildRecord;

/// The chat and game-session service that the guilds' chat runs on, as far as this server stands in for it. Every
/// request is a form posted to one address, named by its "action" and opened by the access token that the game server
/// handed to one member of one guild: the sender of a message is always that member. The guilds' sessions belong to
/// the game server, which writes every bucket but the members' messages.
class MeridianRoutes
{
public:
    /// The address of its one cluster, beneath the server's own.
    static constexpr std::string_view PATH = "/meridian";

    /// A poll with nothing new waits up to `pollHold` for something to be written.
    MeridianRoutes(PlayerStore& store, GuildStore& guilds, const Rules& rules, std::function<DateTime()> utcNow,
                   std::chrono::milliseconds pollHold);

    /// A poll waits among `heldPolls`.
    HttpResponse Post(const HttpMessage& request, HeldPolls& heldPolls);

    /// "/meridian/get/ChatBucket": what a staged failure matches, since every request has the same address. Never
    /// throws.
    static std::string FaultPath(const HttpMessage& request);

    /// Whether it reads a bucket, which may be held until something is written.
    static bool IsPoll(const HttpMessage& request);

    /// Ends the polls that wait, and any that come later, so that the server's threads can end.
    void Stop();

private:
    /// The member that the token names, who must still belong to the guild of the form's session.
    struct Caller;

    HttpResponse ListClusters(const Form& form);
    Json Answer(const std::string& action, const Form& form, HeldPolls& heldPolls);
    Json Read(const Form& form, HeldPolls& heldPolls);
    Json ReadLog(const Caller& caller, const Form& form);
    std::optional<Json> ReadObject(const Caller& caller, bool isLastTry);
    Json Write(const Form& form);
    Json DescribeBuckets(const Form& form);
    Json DescribeSession(const Form& form);

    Caller Authorize(const Form& form) const;

    /// The oldest running requests, as many as the trade tab shows.
    Json::Array RunningRequests(const Caller& caller) const;

    /// Runs `read` in a transaction until it has something to answer, which it must at its last try, when the poll's
    /// hold is over, or at once while the most polls are held already.
    Json Hold(FunctionRef<std::optional<Json>(bool isLastTry)> read, HeldPolls& heldPolls);

    PlayerStore& _store;
    GuildStore& _guilds;
    ChatStore& _chats;
    const Rules& _rules;
    std::function<DateTime()> _utcNow;
    const std::chrono::milliseconds _pollHold;

    /// The revision of each member's object bucket that their last poll was given.
    std::mutex _servedMutex;
    std::map<std::string, int64_t> _servedRevisions;
};

} // namespace GameServer
