#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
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
    static constexpr int MAX_INSTALLATIONS = 1000;
    static constexpr int MAX_TOPICS_OF_ONE = 32;

    /// "status", "register", "topics" and "messages" after the prefix; the url keeps its query. Throws a RequestError
    /// for another address, a malformed body or an unknown token.
    HttpResponse Serve(const HttpMessage& request);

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
    HttpResponse Poll(std::string_view query);

    /// Under the lock.
    void RequireToken(const std::string& token) const;
    Json::Array MessagesAfter(const std::string& token, int64_t sequence) const;

    HeldPolls _heldPolls;
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::map<std::string, std::string> _tokenByInstallation;
    std::map<std::string, std::vector<std::string>> _topicsByToken;
    std::vector<Message> _messages;
    int64_t _lastSequence = 0;
    bool _isReleased = false;
};

} // namespace GameServer
