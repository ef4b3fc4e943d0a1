/*
 * Answers the push service's HTTP requests and lets the server itself send messages, with all
 * state in memory behind one mutex. Register ties an installation to a random token; ChangeTopic
 * and Poll look that token up and mark it used, which keeps its installation from being forgotten
 * to make room. Push appends a numbered message and wakes the waiting polls, each of which then
 * looks for messages of its own token past the number it gave. A poll does not remove what it
 * returns, so a client moves on by asking with a higher number.
 */
#include "server/routes/PushRoutes.h"

#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "server/Refusals.h"
#include "server/http/Form.h"
#include "server/http/JsonBody.h"
#include "server/http/Responses.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr size_t TOKEN_BYTES = 24;

} // namespace

HttpResponse PushRoutes::Serve(const HttpMessage& request, HeldPolls& heldPolls)
{
    // The url must already begin with PREFIX, which is cut off by length alone.
    // "/push/v1/messages?token=a&after=3" gives the path "messages" and the query
    // "token=a&after=3"; without a question mark the path is the whole rest and the query is
    // empty.
    const std::string_view rest = std::string_view(request.url).substr(PREFIX.size());
    const std::string_view path = rest.substr(0, rest.find('?'));
    const std::string_view query = path.size() < rest.size() ? rest.substr(path.size() + 1) : std::string_view();
    if (request.method == HttpMethod::GET && path == "status") {
        return JsonResponse(Json::Members{{"status", "available"}});
    }
    if (request.method == HttpMethod::POST && path == "register") {
        return Register(ParseJsonBody(request));
    }
    if (request.method == HttpMethod::POST && path == "topics") {
        return ChangeTopic(ParseJsonBody(request));
    }
    if (request.method == HttpMethod::GET && path == "messages") {
        return Poll(query, heldPolls);
    }
    throw RequestError(HttpCodes::NOT_FOUND, "The push service has no such address");
}

bool PushRoutes::IsPoll(const HttpMessage& request)
{
    return request.url.starts_with(std::string(PREFIX) + "messages");
}

void PushRoutes::Push(const std::string& token, Json data, Json notification)
{
    {
        const std::scoped_lock lock(_mutex);
        RequireToken(token);
        // One count serves all tokens, so the list stays in rising order, and the first message
        // has number 1: a poll after 0 gets every message kept for its token.
        ++_lastSequence;
        Json entry = Json::Members{
            {"seq", _lastSequence},
            {"data", std::move(data)},
            {"notification", std::move(notification)},
            {"opened", false},
        };
        _messages.push_back({.sequence = _lastSequence, .token = token, .entry = std::move(entry)});
    }
    // The polls of all tokens wait on one condition variable, so waking a single one could pick a
    // poll that this message is not for.
    _arrived.notify_all();
}

void PushRoutes::Release()
{
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, so that a poll which has just tested its condition and is about to
        // sleep cannot miss the wake-up.
        _isReleased = true;
    }
    _arrived.notify_all();
}

std::vector<std::string> PushRoutes::Topics(const std::string& token) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = _topicsByToken.find(token);
    return found == _topicsByToken.end() ? std::vector<std::string>() : found->second;
}

HttpResponse PushRoutes::Register(const Json& body)
{
    const std::string installation = RequiredText(body, "installation");
    if (installation.size() > MAX_INSTALLATION_BYTES) {
        throw RequestError(BAD_REQUEST, "The installation's identifier is longer than the push service takes");
    }
    const std::scoped_lock lock(_mutex);
    // Registering again returns the same token and takes no further place in the quota.
    if (const Installation* known = _installations.Find(installation)) {
        return JsonResponse(Json::Members{{"token", known->token}});
    }
    const Quota::Verdict verdict =
        _installationsKept.MakeRoom(installation, 1, [&](Quota::Verdict, const std::string&) { ForgetOldestUnused(); });
    if (verdict != Quota::Verdict::FITS) {
        throw RequestError(
            TOO_MANY_REQUESTS,
            fmt::format("The push service has registered the {} installations it keeps", MAX_INSTALLATIONS));
    }
    const std::string token = Hex::Encode(Crypto::RandomBytes(TOKEN_BYTES));
    _installations.Add(installation, {.token = token});
    // This map is the reverse of _installations, and the quota counts the same entries; all three
    // change together here and in ForgetOldestUnused.
    _installationByToken.emplace(token, installation);
    _installationsKept.Take(installation, 1, /*isUsed=*/false);
    return JsonResponse(Json::Members{{"token", token}});
}

HttpResponse PushRoutes::ChangeTopic(const Json& body)
{
    const std::string token = RequiredText(body, "token");
    const std::string topic = RequiredText(body, "topic");
    if (topic.size() > MAX_TOPIC_BYTES) {
        throw RequestError(BAD_REQUEST, "The topic's name is longer than the push service takes");
    }
    const Json* subscribe = body.Find("subscribe");
    // A missing "subscribe", or one that is not a boolean, unsubscribes.
    const bool isSubscribed = subscribe && subscribe->IsBool() && subscribe->AsBool();
    const std::scoped_lock lock(_mutex);
    UseToken(token);
    std::vector<std::string>& topics = _topicsByToken[token];
    // The topic is taken out and its place given back before the limit is checked, so a repeated
    // subscription counts once: a token with 32 topics drops to 31 and can take the same one
    // again.
    _topicsKept.Release(token, static_cast<int64_t>(std::erase(topics, topic)));
    if (!isSubscribed) {
        return JsonResponse(Json::Members());
    }
    if (_topicsKept.Check(token, 1) != Quota::Verdict::FITS) {
        throw RequestError(TOO_MANY_REQUESTS, "The token is subscribed to as many topics as the push service takes");
    }
    _topicsKept.Take(token, 1);
    topics.push_back(topic);
    return JsonResponse(Json::Members());
}

HttpResponse PushRoutes::Poll(std::string_view query, HeldPolls& heldPolls)
{
    const Form form = Form::Decode(query);
    const std::string& token = form.Text("token");
    const auto after = form.Get<int64_t>("after");
    const HeldPolls::Hold place(heldPolls);
    // Without a place among the held polls the answer goes out at once. A wait of 60 is cut to 25
    // seconds, and one of -5 becomes 0.
    const int hold = place.IsHeld() ? std::clamp(form.Get<int>("wait"), 0, MAX_HOLD_SECONDS) : 0;

    std::unique_lock lock(_mutex);
    UseToken(token);
    // The lock is let go while waiting, so Push can get in; the token was marked used above, so
    // its installation is not forgotten meanwhile. The condition is tested before the first sleep,
    // so messages already there are answered at once.
    _arrived.wait_for(lock, place.StopToken(), std::chrono::seconds(hold),
                      [&] { return _isReleased || !MessagesAfter(token, after).empty(); });
    return JsonResponse(MessagesAfter(token, after));
}

void PushRoutes::RequireToken(const std::string& token) const
{
    if (!_installationByToken.contains(token)) {
        throw RequestError(HttpCodes::NOT_FOUND, "No installation holds this push token");
    }
}

void PushRoutes::UseToken(const std::string& token)
{
    RequireToken(token);
    const std::string& installation = _installationByToken.at(token);
    Installation& used = _installations.At(installation);
    // The quota is told at the first use only, as the flag is not set back.
    if (!used.isUsed) {
        used.isUsed = true;
        _installationsKept.Use(installation, 1);
    }
}

/// With its topics and the messages for its token.
void PushRoutes::ForgetOldestUnused()
{
    // At least one installation must be unused, or there is no entry to read. The map keeps the
    // order of registration, so the first match is the oldest.
    const auto oldest = std::ranges::find_if(_installations, [](const auto& entry) { return !entry.value.isUsed; });
    // The key and token are copied because the entry that holds them is removed at the end.
    const std::string installation = oldest->key;
    const std::string token = oldest->value.token;
    _installationsKept.Release(installation, 1, /*wasUsed=*/false);
    // Counted before the topics are erased. A token without topics gets an empty list here, which
    // counts 0 and goes with the next line.
    _topicsKept.Release(token, std::ssize(_topicsByToken[token]));
    _topicsByToken.erase(token);
    std::erase_if(_messages, [&](const Message& message) { return message.token == token; });
    _installationByToken.erase(token);
    _installations.Remove(installation);
}

Json::Array PushRoutes::MessagesAfter(const std::string& token, int64_t sequence) const
{
    Json::Array entries;
    for (const Message& message : _messages) {
        if (message.token == token && message.sequence > sequence) {
            entries.push_back(message.entry);
        }
    }
    return entries;
}

} // namespace GameServer
