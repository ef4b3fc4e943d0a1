#pragma once

#include "framework/core/GameAccessor.h"
#include "game/net/router/Request.h"

namespace Vantor {

/// Answers requests of one class on the device, in the server's place.
class IMock : public VantorBase
{
    DECLARE_TYPE(IMock, VantorBase);

public:
    virtual const TypeInfo& RequestType() const = 0;

    /// True when the mock has filled in the answer.
    virtual bool TryHandle(Request& request) = 0;
    virtual void Reset() {}
};

/// The base of the mocks for requests of exactly the class T.
template <class T>
class ServerMock : public IMock
{
    DECLARE_TYPE(ServerMock, IMock);

public:
    const TypeInfo& RequestType() const final { return TypeOf<T>(); }

    bool TryHandle(Request& request) final
    {
        T* typed = Cast<T>(&request);
        return typed && IsEnabled() && TryHandleRequest(*typed);
    }

protected:
    virtual bool IsEnabled() const { return true; }
    virtual bool TryHandleRequest(T& request) = 0;
};

} // namespace Vantor
