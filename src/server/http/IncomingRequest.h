#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <optional>

namespace GameServer {

/// Gathers the bytes of one HTTP/1.1 request as they arrive, in whatever blocks, and takes it apart once it is whole.
/// A request that breaks the rules, or is larger than the server takes, is refused with the status to answer.
class IncomingRequest
{
public:
    /// The request line and the headers together, in bytes.
    static constexpr size_t MAX_HEAD_BYTES = 16 * 1024;
    static constexpr size_t MAX_BODY_BYTES = 64 * 1024;

    enum class State
    {
        INCOMPLETE,
        WHOLE,
        REFUSED,
    };

    State Add(std::string_view bytes);

    /// Once the request line and the headers have come whole.
    bool HasHead() const { return _headLength.has_value(); }

    /// Once some of the body has come, and until it has come whole.
    bool HasBodyBegun() const { return _headLength && _bytes.size() > *_headLength; }

    /// True once, when the head asked to hear "100 Continue" before the body is sent and the body has not come.
    bool TakeContinueRequest();

    /// Once WHOLE: the `url` is the decoded path with its query as it was sent, and `form` is left empty.
    const HttpMessage& Message() const { return _message; }

    /// Once REFUSED.
    int RefusalStatus() const { return _refusal; }
    const std::string& RefusalReason() const { return _refusalReason; }

private:
    State Refuse(int status, std::string reason);
    State ReadHead(std::string_view head);
    State ReadLength();
    State ReadRequestLine(std::string_view line);
    State ReadHeader(std::string_view line);

    State _state = State::INCOMPLETE;
    std::string _bytes;
    HttpMessage _message;
    std::optional<size_t> _headLength;
    size_t _bodyLength = 0;
    bool _wantsContinue = false;
    int _refusal = 0;
    std::string _refusalReason;
};

} // namespace GameServer
