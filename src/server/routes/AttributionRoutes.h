#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"
#include "server/Quota.h"

#include <mutex>

namespace GameServer {

/// The attribution service, as far as this server stands in for it: it records the calls of the installations' SDKs,
/// in order, and answers the start with the conversion of an organic install and an invitation link with a link of its
/// own. Records are kept in memory only, the latest of each installation and of all within their limits. The developer
/// key is never written anywhere. Any thread may call it.
class AttributionRoutes
{
public:
    static constexpr std::string_view PREFIX = "/attribution/v1/";

    /// Of a call's body, in bytes: an SDK's event is a few hundred.
    static constexpr size_t MOST_CALL_BYTES = 16 * 1024;

    /// The calls kept of one installation, and of all. Past the first, an installation's oldest goes; past the
    /// second, the oldest of the installation that keeps the most, or the installation's own when it keeps as many.
    static constexpr int MOST_CALLS_OF_ONE = 500;
    static constexpr int MOST_CALLS = 2000;

    /// One call of an SDK, without its developer key.
    struct Call
    {
        std::string installation;
        std::string op;
        Json args;
    };

    /// "calls" after the prefix. Throws a RequestError for another address, a malformed call or one too large.
    HttpResponse Post(const HttpMessage& request);

    std::vector<Call> Calls() const;

    /// The event names sent, in order.
    std::vector<std::string> EventNames() const;

private:
    /// Under the lock.
    void Keep(Call call);
    void Forget(std::vector<Call>::iterator call);

    mutable std::mutex _mutex;
    std::vector<Call> _calls;

    /// The calls kept, by installation.
    Quota _kept{{.ofOne = MOST_CALLS_OF_ONE, .inAll = MOST_CALLS}};

    /// Of every call taken, kept or not, which numbers the invitation links.
    size_t _callCount = 0;
};

} // namespace GameServer
