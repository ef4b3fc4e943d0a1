#pragma once

#include "game/net/protocol/TesselRequests.h"
#include "game/net/router/Protocol.h"

#include <deque>

namespace Halberd {

class NetworkService;
class UIModel;
class VantorObjectSynchronizer;

/// Hands the game's requests to the game server's client, one at a time, behind the in-game loading overlay. However a
/// request ends, the next one follows.
class TesselNetworkProtocol final : public TypeBasedProtocol<TesselRequest>
{
    DECLARE_TYPE(TesselNetworkProtocol, TypeBasedProtocol<TesselRequest>);

public:
    /// Needs the Tessel context. The client must be given the same synchronizer.
    explicit TesselNetworkProtocol(Ref<VantorObjectSynchronizer> objectSynchronizer);

    /// Forgets every request, and calls none back.
    void Reset() override;

    /// Ends the request under way, if there is one, as its answer would, and goes on with the queue. Its answer, if it
    /// comes later, is ignored.
    void TryFinishHandlingCurrentRequest(bool success, const Json& rawData = {});

private:
    void SendPreparedRequest(TesselRequest& request) override;
    void EnqueueRequest(TesselRequest& request);
    bool IsAbleToHandleNextRequest() const { return !_request && !_waitingQueue.empty(); }
    void TryContinueHandlingRequests();
    void ContinueHandlingRequests();
    void Pull(TesselPullModelRequest& request);
    void Push(TesselPushActivityRequest& request);
    void OnPushActivityFinished(bool success, int code);
    void OnModelPullingFinished(bool success, int code);

    /// A soft error whose code has a popup of its own ends here: that popup tells the player, and nobody is called
    /// back.
    void FinishWithAnswer(bool success, int code);
    /// Needs a request under way.
    void FinishHandlingCurrentRequest(bool success, const Json& rawData = {});
    void ReleaseCurrentRequest();

    /// Ignores an answer that comes after a reset, which would else be taken for that of a newer request.
    NetworkCallback WhileCurrent(void (TesselNetworkProtocol::*onFinished)(bool, int));
    void HideOverlay();

    Ref<VantorObjectSynchronizer> _objectSynchronizer;
    Handle<NetworkService> _service;
    Handle<UIModel> _uiModel;
    std::deque<Ref<TesselRequest>> _waitingQueue;
    Ref<TesselRequest> _request;

    /// Tells the protocols of one run apart in the log.
    int _id;
    bool _isShowingOverlay = false;
};

} // namespace Halberd
