/*
 * Hands each request to the first protocol that accepts it, and turns its end into events. Send
 * lists the request and offers it around; the accepting protocol later raises onHandled, on which
 * the request is unlisted and either onError is raised or the connection counts as up. The list
 * holds handles, so a request that has died leaves an empty entry, which the next Forget sweeps
 * out.
 */
#include "game/net/router/Network.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "framework/game/Game.h"
#include "game/net/router/HttpProtocol.h"
#include "game/net/router/MockProtocol.h"

#include <algorithm>

namespace Vantor {
namespace {

struct TrafficLog
{
    bool isEnabled = false;
};

} // namespace

Network& Network::Instance()
{
    return CastOrThrow<Network>(*Game::Instance().network);
}

bool& Network::DebugHttp()
{
    return Global<TrafficLog>().isEnabled;
}

Network::Network(Lifecycle& lifecycle)
{
    // Bound first, so that a mock can take a request before it goes out over HTTP.
    BindProtocol(New<MockProtocol>());
    BindProtocol(New<HttpProtocol>(lifecycle));
}

void Network::Send(Ref<Request> request)
{
    if (IsRequestInProgress(*request)) {
        throw InvalidOperationError("request is already in progress");
    }

    // Listed first, because a protocol may finish the request before it returns.
    _requestsInProgress.emplace_back(request);
    bool isAccepted = false;
    // Runs on an exception too, so a request that was not accepted does not stay listed.
    const ScopeExit dropIfRefused([&] {
        if (!isAccepted) {
            Forget(*request);
        }
    });
    for (size_t index = 0; index < _protocols.size() && !isAccepted; ++index) {
        // The index and the extra Ref let a protocol be bound or unbound during the call without
        // breaking the loop or destroying the one at work.
        isAccepted = Ref(_protocols[index])->TrySendRequest(*request);
    }
}

bool Network::IsRequestInProgress(const Request& request) const
{
    return Contains(_requestsInProgress, &request);
}

bool Network::HasRequestsInProgress() const
{
    return std::ranges::any_of(_requestsInProgress, [](const Handle<Request>& request) { return bool(request); });
}

void Network::BindProtocol(Ref<Protocol> protocol)
{
    if (Contains(_protocols, protocol)) {
        throw InvalidOperationError("protocol already bound");
    }
    protocol->onHandled.Bind({this, &Network::DoOnRequestHandled});
    _protocols.push_back(std::move(protocol));
}

void Network::BindMocks(const TypeList& mockTypes)
{
    for (const Ref<Protocol>& protocol : _protocols) {
        if (MockProtocol* mockProtocol = Cast<MockProtocol>(protocol)) {
            mockProtocol->BindMocks(mockTypes);
            return;
        }
    }
}

void Network::Reset()
{
    onError.Dispose();
    onConnectionBack.Dispose();
    // A copy, because binding or unbinding a protocol during a reset would invalidate the
    // iteration.
    for (const Ref<Protocol>& protocol : std::vector(_protocols)) {
        protocol->Reset();
    }
}

void Network::DoOnRequestHandled(Request& request)
{
    // Unlisted before the events, so that a listener can send the same request again without Send
    // throwing.
    Forget(request);
    if (const Ref<ConnectionErrorEventArgs> error = request.connectionErrorData) {
        // A lost connection alone marks the state as down. Other connection errors and refusals by
        // the server leave _isConnected as it was.
        if (error->GetType() == TypeOf<ConnectionLostEventArgs>()) {
            SetConnected(false);
        } else if (Cast<RequestTimeoutEventArgs>(error)) {
            _connectionLow = true;
        }
        onError.Execute(*error);
    } else if (const Ref<ProtocolErrorEventArgs> refusal = request.protocolErrorData) {
        onError.Execute(*refusal);
    } else {
        SetConnected(true);
    }
}

void Network::SetConnected(bool isConnected)
{
    if (_connectionLow && isConnected) {
        onConnectionBack.Execute();
    }
    // The exchange stores the new state and returns the old one, so this fires on a change from
    // false to true. As _isConnected starts false, the first success is such a change.
    if (std::exchange(_isConnected, isConnected) != isConnected && isConnected) {
        onConnectionBack.Execute();
    }
}

void Network::Forget(const Request& request)
{
    std::erase_if(_requestsInProgress, [&](const Handle<Request>& listed) { return !listed || listed == &request; });
}

} // namespace Vantor
