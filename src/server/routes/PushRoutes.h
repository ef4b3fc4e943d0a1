#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/Quota.h"
#include "server/http/HeldPolls.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace GameServer {

/// The push service, as far as this server stands in for it. An installation registers for a token, and holds a poll
/// that is answered as soon as a message for that token comes, or empty after a while. Messages are kept in memory
/// only: a real service forgets them too once they are delivered. Any thread may call it.
class PushRoutes
{
public:
    static constexpr std::string_view PREFIX = "/push/v1/";

    /// The longest that a poll is held, in seconds, whatever it asks.
    static constexpr int MAX_HOLD_SECONDS = 25;

    /// Of an installation's identifier and of a topic's name, in bytes: the game's installation key has 32 hexadecimal
    /// digits, and its topics' names are a few words.
    static constexpr size_t MAX_INSTALLATION_BYTES = 128;
    static constexpr size_t MAX_TOPIC_BYTES = 256;

    /// The installations registered, each with one token, and the topics of one token. A device has one installation,
    /// and a play registers a few; the game subscribes to a handful of topics. In all they hold some 4 MB at most.
    /// When all are registered, the oldest that has never used its token gives way to a new one, and it forgets its
    /// topics and messages; while every one has, a new one is refused.
    static constexpr int MAX_INSTALLATIONS = 1000;
    static constexpr int MAX_TOPICS_OF_ONE = 32;

    /// "status", "register", "topics" and "messages" after the prefix; the url keeps its query. A poll is held among
    /// `heldPolls`. Throws a RequestError for another address, a malformed body or an unknown token.
    HttpResponse Serve(const HttpMessage& request, HeldPolls& heldPolls);

    /// Whether it is a poll, which may be held.
    static bool IsPoll(const HttpMessage& request);

    /// Sends a message to the installation that holds the token. `notification` has "title" and "body", or is null
    /// for data alone. Throws a RequestError for a token that no installation holds.
    void Push(const std::string& token, Json data, Json notification);

    /// Answers every held poll at once, and those that come later without holding them: the server is ending.
    void Release();

    /// The topics to which the token is subscribed, in the order first subscribed.
    std::vector<std::string> Topics(const std::string& token) const;

private:
    struct Message
    {
        int64_t sequence = 0;
        std::string token;
        Json entry;
    };

    HttpResponse Register(const Json& body);
    HttpResponse ChangeTopic(const Json& body);
    HttpResponse Poll(std::string_view query, HeldPolls& heldPolls);

    struct Installation
    {
        std::string token;

        /// Whether it has polled or changed its topics since it registered.
        bool isUsed = false;
    };

    /// Under the lock.
    void RequireToken(const std::string& token) const;
    void UseToken(const std::string& token);
    void ForgetOldestUnused();
    Json::Array MessagesAfter(const std::string& token, int64_t sequence) const;

    mutable std::mutex _mutex;
    /// Also stops waiting once the poll is let go.
    std::condition_variable_any _arrived;

    /// In the order registered.
    OrderedMap<std::string, Installation> _installations;
    std::map<std::string, std::string> _installationByToken;
    std::map<std::string, std::vector<std::string>> _topicsByToken;

    /// The installations, each its own caller, and the topics of each token.
    Quota _installationsKept{{.ofOne = 1, .inAll = MAX_INSTALLATIONS}};
    Quota _topicsKept{{.ofOne = MAX_TOPICS_OF_ONE, .inAll = MAX_INSTALLATIONS * MAX_TOPICS_OF_ONE}};
    std::vector<Message> _messages;
    int64_t _lastSequence = 0;
    bool _isReleased = false;
};

} // namespace GameServer
