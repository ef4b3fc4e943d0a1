/*
 * Picks the error class for a failed request, from the transport's error text or from the HTTP
 * status. A text or status without a class of its own gets the general one, so neither function
 * returns null.
 */
#include "game/net/router/NetworkErrors.h"

#include "engine/web/HttpMessages.h"

namespace Vantor {

Ref<ConnectionErrorEventArgs> CreateConnectionError(std::string_view transportError)
{
    if (transportError == WebRequestErrors::CANNOT_RESOLVE_DESTINATION_HOST) {
        return New<ConnectionLostEventArgs>();
    }
    if (transportError == WebRequestErrors::REQUEST_TIMEOUT) {
        return New<RequestTimeoutEventArgs>();
    }
    return New<ConnectionErrorEventArgs>();
}

Ref<ProtocolErrorEventArgs> CreateProtocolError(int status)
{
    switch (status) {
    case HttpCodes::CUSTOM_ERROR:
        return New<CustomErrorEventArgs>();
    case HttpCodes::ACCESS_DENIED:
        return New<AccessDeniedErrorEventArgs>();
    case HttpCodes::NOT_FOUND:
        return New<NotFoundErrorEventArgs>();
    case HttpCodes::MAINTENANCE:
        return New<MaintenanceErrorEventArgs>();
    // A 500, for example, ends up here, while 404 has its own class above.
    default:
        return New<ProtocolErrorEventArgs>();
    }
}

} // namespace Vantor
