#pragma once

#include "base/signals/Signal.h"
#include "framework/core/GameParts.h"
#include "game/net/router/Protocol.h"

namespace Vantor {

class Lifecycle;

/// Offers each request to its protocols, in the order in which they were bound, and reports how requests end.
class Network final : public Object, public INetwork
{
    DECLARE_TYPE(Network, Object);

public:
    /// The one that Game owns.
    static Network& Instance();

    /// Whether the protocols log their traffic.
    static bool& DebugHttp();

    /// Binds the mock protocol, and then the HTTP protocol.
    explicit Network(Lifecycle& lifecycle);

    /// A request that no protocol accepts is dropped, and never called back.
    void Send(Ref<Request> request);
    bool IsRequestInProgress(const Request& request) const;
    bool HasRequestsInProgress() const;

    void BindProtocol(Ref<Protocol> protocol);

    /// In the order in which they were bound.
    const std::vector<Ref<Protocol>>& Protocols() const { return _protocols; }

    template <class T>
    void UnbindProtocol()
    {
        std::erase_if(_protocols, [](const Ref<Protocol>& protocol) { return Cast<T>(protocol) != nullptr; });
    }

    void BindMocks(const TypeList& mockTypes) override;

    /// Drops the listeners of both events and resets every protocol.
    void Reset() override;

    bool Connected() const { return _isConnected; }

    Signal<NetworkErrorEventArgs&> onError;
    Signal<> onConnectionBack;

private:
    void DoOnRequestHandled(Request& request);
    void SetConnected(bool isConnected);
    void Forget(const Request& request);

    /// Not owners: a protocol that is reset lets its requests go without a word.
    std::vector<Handle<Request>> _requestsInProgress;
    std::vector<Ref<Protocol>> _protocols;
    bool _isConnected = false;

    /// Set by the first time-out, and for good.
    bool _connectionLow = false;
};

} // namespace Vantor
