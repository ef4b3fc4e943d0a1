#pragma once

#include "base/signals/Signal.h"
#include "game/net/router/Request.h"

namespace Vantor {

/// One way of carrying out requests.
class Protocol : public Object
{
    DECLARE_TYPE(Protocol, Object);

public:
    /// False leaves the request to the next protocol.
    virtual bool TrySendRequest(Request& request) = 0;
    virtual void Reset() = 0;

    /// Raised, on the main thread, when an accepted request has finished.
    Signal<Request&> onHandled;

protected:
    void InvokeOnHandled(Request& request) { onHandled.Execute(request); }
};

/// A protocol that accepts every T, and nothing else.
template <class T>
class TypeBasedProtocol : public Protocol
{
    DECLARE_TYPE(TypeBasedProtocol, Protocol);

public:
    bool TrySendRequest(Request& request) final
    {
        T* prepared = Cast<T>(&request);
        if (prepared) {
            SendPreparedRequest(*prepared);
        }
        return prepared != nullptr;
    }

protected:
    virtual void SendPreparedRequest(T& request) = 0;
};

} // namespace Vantor
