/*
 * Collects fields, joins them into one query text and sends it as a POST's body or behind a GET's
 * address. Send() stores the exchange in _lastRequest, from which ErrorText() and AnswerText()
 * read once it is done.
 */
#include "game/online/profile/MeridianRequest.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/web/WebRequest.h"
#include "game/online/profile/UserProfileManager.h"

#include <fmt/format.h>

namespace Halberd {

MeridianRequest::MeridianRequest(std::string url, std::string method, std::string)
    : _url(std::move(url)), _method(std::move(method))
{
}

void MeridianRequest::AddField(const std::string& key, std::optional<std::string> value)
{
    _fields.Set(key, std::move(value));
}

std::string MeridianRequest::QueryText() const
{
    std::string query;
    for (const auto& [name, value] : _fields) {
        if (!query.empty()) {
            query += '&';
        }
        query += name;
        if (value) {
            query += '=' + *value;
        }
    }
    return query;
}

Task<> MeridianRequest::Send()
{
    const std::string& token = Global<UserProfileManager>().accessToken;
    // Read anew for each Send, so a repeated one carries the current token. Without a token, the
    // field goes out as its bare name.
    AddField(ACCESS_TOKEN_FIELD, token.empty() ? std::nullopt : std::optional(token));
    const std::string query = QueryText();

    const bool isPost = _method == "POST";
    _payload = isPost ? query : "";
    // The address of a GET must not bring a "?" of its own, since one is added here.
    const auto request =
        New<WebRequest>(isPost ? HttpMethod::POST : HttpMethod::GET, isPost ? _url : _url + "?" + query);
    if (isPost) {
        request->message.body = _payload;
        request->message.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    }
    _lastRequest = request;
    request->Send();
    // The condition holds its own reference, so it keeps watching this exchange even if another
    // Send replaces _lastRequest.
    co_await WaitUntil([request] { return request->IsDone(); });
}

std::string MeridianRequest::ErrorText() const
{
    // An exchange still under way is told of in the same words as one never sent.
    if (!_lastRequest || !_lastRequest->IsDone()) {
        return "The request has not been sent";
    }
    return ErrorTextOf(*_lastRequest);
}

std::string MeridianRequest::ErrorTextOf(const WebRequest& request)
{
    const HttpResponse& response = request.Response();
    // Without a finished exchange there is no status to judge, so the transport's own error is
    // given, or the outcome's name if that is empty.
    if (response.outcome != HttpOutcome::FINISHED) {
        return response.error.empty() ? EnumName(response.outcome) : response.error;
    }
    if (!response.IsSuccess()) {
        return fmt::format("HTTP/1.1 {} {}", response.status, response.statusMessage);
    }
    return "";
}

const std::string& MeridianRequest::AnswerText() const
{
    // Static, because a reference to it is returned. A reference to a body instead lasts only as
    // long as its request, which the next Send may release.
    static const std::string NONE;
    return _lastRequest && _lastRequest->IsDone() ? _lastRequest->Response().body : NONE;
}

} // namespace Halberd
