/*
 * Finds where a request's head ends, checks and parses the head once, then waits until the bytes
 * of the body are there. Bytes gather in one buffer that stays INCOMPLETE until Add settles on
 * WHOLE or REFUSED, and neither state is ever left. The parsing steps return INCOMPLETE to mean
 * "nothing wrong so far", and each refusal goes through Refuse, which sets the state that Add
 * hands back. The headers must be gathered before the body's length can be worked out from them.
 */
#include "server/http/IncomingRequest.h"

#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "server/http/Responses.h"

#include <charconv>

namespace GameServer {
namespace {

constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int LENGTH_REQUIRED = 411;
constexpr int CONTENT_TOO_LARGE = 413;
constexpr int HEADERS_TOO_LARGE = 431;

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";

/// Spaces and tabs, which may stand around a header's value.
constexpr std::string_view BLANKS = " \t";

// The whole text must be digits: from_chars takes no sign and skips no blanks, and stopping early,
// as at the "x" of "12x", counts as failure. A number too large for size_t fails too instead of
// wrapping round.
std::optional<size_t> ParseLength(std::string_view text)
{
    size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return length;
}

} // namespace

IncomingRequest::State IncomingRequest::Add(std::string_view bytes)
{
    if (_state != State::INCOMPLETE) {
        return _state;
    }
    _bytes.append(bytes);
    // The head is parsed once; later calls go straight to counting the body.
    if (!_headLength) {
        const size_t end = _bytes.find(HEAD_END);
        if (end == std::string::npos) {
            // Without this limit, a client that never ends its head would make the buffer grow for
            // ever.
            return _bytes.size() > MAX_HEAD_BYTES ? Refuse(HEADERS_TOO_LARGE, "The request's head is too long")
                                                  : State::INCOMPLETE;
        }
        // The end may arrive in the same block that passes the limit, so the size is checked again
        // here. The blank line counts: a head of exactly 16384 bytes with it is taken.
        if (end + HEAD_END.size() > MAX_HEAD_BYTES) {
            return Refuse(HEADERS_TOO_LARGE, "The request's head is too long");
        }
        _headLength = end + HEAD_END.size();
        if (ReadHead(std::string_view(_bytes).substr(0, end)) == State::REFUSED) {
            return _state;
        }
    }
    // The sum can't overflow, as both lengths were held to their limits before they were stored.
    if (_bytes.size() < *_headLength + _bodyLength) {
        return State::INCOMPLETE;
    }
    // Whatever follows the body is not served: every connection carries one request.
    _message.body = _bytes.substr(*_headLength, _bodyLength);
    _bytes.clear();
    _state = State::WHOLE;
    return _state;
}

bool IncomingRequest::TakeContinueRequest()
{
    // With no body to come, Add has already moved on to WHOLE, so an INCOMPLETE request whose
    // bytes end with its head is still owed a body.
    const bool isBodyMissing = _state == State::INCOMPLETE && _headLength && _bytes.size() == *_headLength;
    return isBodyMissing && std::exchange(_wantsContinue, false);
}

// Empties the buffer that the parsing steps' views point into, so a caller must return at once and
// not touch its `head` or `line` again.
IncomingRequest::State IncomingRequest::Refuse(int status, std::string reason)
{
    _refusal = status;
    _refusalReason = std::move(reason);
    _bytes.clear();
    _state = State::REFUSED;
    return _state;
}

IncomingRequest::State IncomingRequest::ReadHead(std::string_view head)
{
    const size_t lineEnd = head.find(LINE_END);
    if (ReadRequestLine(head.substr(0, lineEnd)) == State::REFUSED) {
        return _state;
    }
    // The head comes without its closing blank line, so the last header has no line end and `npos`
    // stops the loop. In "GET / HTTP/1.1\r\nHost: a", `lineEnd` is 14 and the header starts at 16;
    // with no headers the loop doesn't run.
    for (size_t start = lineEnd; start != std::string_view::npos;) {
        start += LINE_END.size();
        const size_t end = head.find(LINE_END, start);
        if (ReadHeader(head.substr(start, end == std::string_view::npos ? end : end - start)) == State::REFUSED) {
            return _state;
        }
        start = end;
    }

    // Refused even when a Content-Length stands beside it, so the two can't disagree about where
    // the body ends.
    if (FindHeader(_message.headers, "Transfer-Encoding")) {
        return Refuse(LENGTH_REQUIRED, "The request's body must come with its length");
    }
    if (ReadLength() == State::REFUSED) {
        return _state;
    }
    const std::string* expectation = FindHeader(_message.headers, "Expect");
    _wantsContinue = expectation && Unicode::ToLower(*expectation) == "100-continue";
    return State::INCOMPLETE;
}

/// A length may be told more than once, in several headers or as a list in one, and is then one length: two that
/// differ leave the body's end unknown, and what follows the one that is believed could be taken for another request.
IncomingRequest::State IncomingRequest::ReadLength()
{
    std::optional<size_t> bodyLength;
    for (const HttpField& header : _message.headers) {
        if (!Unicode::EqualsIgnoreCase(header.name, "Content-Length")) {
            continue;
        }
        for (const std::string& told : Strings::Split(header.value, ',')) {
            const std::optional<size_t> length = ParseLength(Strings::Trim(told, BLANKS));
            if (!length) {
                return Refuse(BAD_REQUEST, "The request's length is no number");
            }
            // "5, 5" passes as 5, while "5, 6" is refused.
            if (bodyLength && *bodyLength != *length) {
                return Refuse(BAD_REQUEST, "The request has two lengths");
            }
            bodyLength = length;
        }
    }
    if (bodyLength && *bodyLength > MAX_BODY_BYTES) {
        return Refuse(CONTENT_TOO_LARGE, "The request's body is too long");
    }
    // A request that tells no length has no body, and is whole as soon as its head is.
    _bodyLength = bodyLength.value_or(0);
    return State::INCOMPLETE;
}

IncomingRequest::State IncomingRequest::ReadRequestLine(std::string_view line)
{
    const std::vector<std::string> parts = Strings::Split(line, ' ');
    if (parts.size() != 3 || !parts[1].starts_with('/') || (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")) {
        return Refuse(BAD_REQUEST, "The request line is malformed");
    }
    if (parts[0] == "GET") {
        _message.method = HttpMethod::GET;
    } else if (parts[0] == "POST") {
        _message.method = HttpMethod::POST;
    } else {
        return Refuse(METHOD_NOT_ALLOWED, "The server takes GET and POST alone");
    }
    // The query is split off before decoding and keeps its escapes: "/a%20b?c=%20d" becomes "/a
    // b?c=%20d".
    const std::string& target = parts[1];
    const size_t query = target.find('?');
    _message.url = PercentEncoding::Decode(std::string_view(target).substr(0, query));
    if (query != std::string::npos) {
        _message.url += target.substr(query);
    }
    return State::INCOMPLETE;
}

IncomingRequest::State IncomingRequest::ReadHeader(std::string_view line)
{
    const size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    // A blank in the name also refuses "Name : value" and a line that starts with a blank to
    // continue the one before. Later colons belong to the value: "Host: a:80" gives "a:80".
    if (colon == std::string_view::npos || name.empty() || name.find_first_of(BLANKS) != std::string_view::npos) {
        return Refuse(BAD_REQUEST, "A header of the request is malformed");
    }
    _message.headers.push_back({std::string(name), Strings::Trim(line.substr(colon + 1), BLANKS)});
    return State::INCOMPLETE;
}

} // namespace GameServer
