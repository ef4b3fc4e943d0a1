/*
 * Checks a message, starts its transfer and hands the outcome to listeners. Send keeps the
 * transfer and registers the request with WebClient, which calls Complete once the transfer holds
 * a response. Refusals and aborts are transfers that have already ended, so they reach listeners
 * by the same path.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/Url.h"
#include "engine/web/WebClient.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

std::unique_ptr<HttpTransfer> EndedTransfer(HttpOutcome outcome, std::string_view error)
{
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->response = {.outcome = outcome, .error = std::string(error)};
    return transfer;
}

bool HasLineBreak(const HttpField& header)
{
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

// Takes the message by value, so the encoded body and added header do not pile up in the request
// when it is sent again.
std::unique_ptr<HttpTransfer> StartTransfer(HttpMessage message)
{
    const Url url = Url::Parse(message.url);
    if (url.scheme != "https" && !(url.scheme == "http" && url.IsLoopback())) {
        return EndedTransfer(HttpOutcome::FAILED, "Only HTTPS may leave this machine");
    }
    if (std::ranges::any_of(message.headers, HasLineBreak)) {
        return EndedTransfer(HttpOutcome::FAILED, "A header holds a line break");
    }

    HttpTransport* transport = FindGlobal<HttpTransport>();
    if (!transport) {
        return EndedTransfer(HttpOutcome::NO_ANSWER, WebRequestErrors::CANNOT_RESOLVE_DESTINATION_HOST);
    }
    if (!message.form.empty()) {
        message.body = EncodeForm(message.form);
        message.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    }
    return transport->Start(message);
}

} // namespace

WebRequest::WebRequest(HttpMethod method, std::string url)
    : message{.method = method, .url = std::move(url), .timeouts = Global<HttpTimeouts>()}
{
}

void WebRequest::Send()
{
    if (IsUnderWay()) {
        throw InvalidOperationError("The request is under way already");
    }
    _response.reset();
    _transfer = StartTransfer(message);
    Global<WebClient>().Add(this);
}

void WebRequest::Abort()
{
    if (IsUnderWay()) {
        // Replacing the transfer destroys the old one, which cancels it; the request stays in
        // WebClient's list until Advance completes it.
        _transfer = EndedTransfer(HttpOutcome::ABORTED, WebRequestErrors::REQUEST_ABORTED);
    }
}

const HttpResponse& WebRequest::Response() const
{
    if (!_response) {
        throw InvalidOperationError("The request has not completed");
    }
    return *_response;
}

std::string WebRequest::TakeResponseBody()
{
    if (!_response) {
        throw InvalidOperationError("The request has not completed");
    }
    return std::exchange(_response->body, {});
}

uint64_t WebRequest::ReceivedBytes() const
{
    if (_response) {
        return _responseBytes;
    }
    return _transfer ? _transfer->receivedBytes : 0;
}

float WebRequest::Progress() const
{
    // Holds the value below 1 until Complete has run: 500 of 1000 bytes give 0.5, but 1000 of 1000
    // give 0.999.
    constexpr float ALMOST_DONE = 0.999f;
    if (!_transfer || _transfer->expectedBytes == 0) {
        return IsDone() ? 1 : 0;
    }
    return std::min(ALMOST_DONE, static_cast<float>(ReceivedBytes()) / static_cast<float>(_transfer->expectedBytes));
}

void WebRequest::Complete()
{
    _response = std::move(_transfer->response);
    _responseBytes = _response->body.size();
    // IsUnderWay must be false before the event is raised, or a handler that calls Send again
    // would get an exception.
    _transfer.reset();
    completed.Raise(*this);
}

} // namespace Engine
