#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <mutex>

namespace GameServer {

/// The attribution service, as far as this server stands in for it: it records every call of the installations' SDKs,
/// in order, and answers the start with the conversion of an organic install and an invitation link with a link of its
/// own. Records are kept in memory only. The developer key is never written anywhere. Any thread may call it.
class AttributionRoutes
{
public:
    static constexpr std::string_view PREFIX = "/attribution/v1/";

    /// One call of an SDK, without its developer key.
    struct Call
    {
        std::string installation;
        std::string op;
        Json args;
    };

    /// "calls" after the prefix. Throws a RequestError for another address or a malformed call.
    HttpResponse Post(const HttpMessage& request);

    std::vector<Call> Calls() const;

    /// The event names sent, in order.
    std::vector<std::string> EventNames() const;

private:
    mutable std::mutex _mutex;
    std::vector<Call> _calls;
};

} // namespace GameServer
