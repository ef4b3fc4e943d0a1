#pragma once

#include "base/tasks/Waits.h"
#include "game/net/router/Network.h"

namespace Vantor {

/// Waits for as long as the router has the request in progress.
inline auto WaitForRequest(const Ref<Request>& request)
{
    const auto hasEnded = [watched = Handle<Request>(request)] {
        return !watched || !Network::Instance().IsRequestInProgress(*watched);
    };
    return WaitUntil(hasEnded, request->TypeName());
}

} // namespace Vantor
