/*
 * Runs queued requests one after another: a sent request waits in the queue, becomes _request when
 * nothing else is under way, and goes to the network service as a pull or a push. The service's
 * answer returns through WhileCurrent to FinishWithAnswer, which calls the sender back or leaves
 * the matter to a popup, and ReleaseCurrentRequest then starts the next one. _request is the lock
 * of the whole sequence: while it is set, nothing else starts.
 */
#include "game/net/protocol/TesselNetworkProtocol.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/connection/NetworkErrorModel.h"
#include "game/data/session/UIModel.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/protocol/VantorObjectSynchronizer.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Shared by the protocols through Global, so that each one constructed takes the next number, from
// 1 on.
struct ProtocolCounter
{
    int nextId = 1;
};

} // namespace

TesselNetworkProtocol::TesselNetworkProtocol(Ref<VantorObjectSynchronizer> objectSynchronizer)
    : _objectSynchronizer(std::move(objectSynchronizer)),
      _service(GetTesselService<NetworkService>()),
      _uiModel(GetTesselModel<UIModel>(nullptr)),
      _id(Global<ProtocolCounter>().nextId++)
{
}

void TesselNetworkProtocol::Reset()
{
    // With _request empty, WhileCurrent drops the answer that may still arrive for it.
    _request.Reset();
    _waitingQueue.clear();
    HideOverlay();
}

void TesselNetworkProtocol::TryFinishHandlingCurrentRequest(bool success, const Json& rawData)
{
    if (_request) {
        // Its answer, which is ignored, would have hidden it.
        HideOverlay();
        FinishHandlingCurrentRequest(success, rawData);
    }
}

void TesselNetworkProtocol::SendPreparedRequest(TesselRequest& request)
{
    // Queued even when idle, so that the order of sending holds. A request sent from within a
    // callback only waits here, since the current one is released after its callback.
    EnqueueRequest(request);
    TryContinueHandlingRequests();
}

void TesselNetworkProtocol::EnqueueRequest(TesselRequest& request)
{
    _waitingQueue.emplace_back(&request);
}

void TesselNetworkProtocol::TryContinueHandlingRequests()
{
    if (IsAbleToHandleNextRequest()) {
        ContinueHandlingRequests();
    }
}

void TesselNetworkProtocol::ContinueHandlingRequests()
{
    if (_waitingQueue.empty()) {
        return;
    }
    // From here on the request counts as under way, which answers are checked against.
    _request = std::move(_waitingQueue.front());
    _waitingQueue.pop_front();

    try {
        if (auto* pull = Cast<TesselPullModelRequest>(_request)) {
            Pull(*pull);
        } else if (auto* push = Cast<TesselPushActivityRequest>(_request)) {
            Push(*push);
        } else {
            // Other kinds, such as TesselInstantRequest, have nothing to send. They succeed at
            // once, and their OnCallback does the work.
            FinishHandlingCurrentRequest(true);
        }
    } catch (const std::exception& exception) {
        // Push may already have raised the overlay when something throws. The request is then
        // ended as failed, so that the queue does not stall; the Try variant copes with a request
        // that is already gone.
        LiveLogger::LogError("[TesselNetworkProtocol] A request cannot be sent:", exception);
        HideOverlay();
        TryFinishHandlingCurrentRequest(false);
    }
}

void TesselNetworkProtocol::Pull(TesselPullModelRequest& request)
{
    const GameServerEndpoint& endpoint = Global<GameServerEndpoint>();
    LiveLogger::Log(fmt::format(" {0} Pulling model {1} with UseIdentifier: {2}, Env {3} ({4})", _id,
                                request.targetModel->TypeName(), request.useIdentifier, endpoint.environmentUrl,
                                EnumName(endpoint.platform)));
    // Set before the call, because the synchronizer reads it when the answer is merged.
    _objectSynchronizer->currentRequest = &request;
    _service->PullModel(request.targetModel, request.parentModel.Get(),
                        WhileCurrent(&TesselNetworkProtocol::OnModelPullingFinished), request.useIdentifier);
}

void TesselNetworkProtocol::Push(TesselPushActivityRequest& request)
{
    Activity activity = request.Initialize();
    // The flag records that this protocol raised the overlay, so that HideOverlay takes down no
    // other's.
    if (RouteHelper::ShowsLoadingOverlay(activity.name)) {
        _isShowingOverlay = true;
        _uiModel->SetInGameLoadingDisplayed(true);
    }
    _objectSynchronizer->currentRequest = &request;
    _service->PushActivity(std::move(activity), WhileCurrent(&TesselNetworkProtocol::OnPushActivityFinished));
}

void TesselNetworkProtocol::OnPushActivityFinished(bool success, int code)
{
    // Both this and the overlay are cleared before finishing: finishing may start the next
    // request, which sets them for itself.
    _objectSynchronizer->currentRequest.Reset();
    HideOverlay();
    FinishWithAnswer(success, code);
}

void TesselNetworkProtocol::OnModelPullingFinished(bool success, int code)
{
    if (!success) {
        LiveLogger::LogError(fmt::format("[TesselNetworkProtocol] OnModelPullingFinished failed with code {0}", code));
    }
    // A pull the server refuses is a soft error too: its sender must not take the model it holds for the answer.
    FinishWithAnswer(success, code);
}

void TesselNetworkProtocol::FinishWithAnswer(bool success, int code)
{
    // (false, 7) calls back with failure and no code, (true, 0) with plain success. (true, 7)
    // calls back with success and code 7, unless 7 has its own popup: then the request is released
    // without a callback.
    if (!success || code <= 0) {
        FinishHandlingCurrentRequest(success);
    } else if (NetworkErrorModel::HasCustomErrorPopup(code)) {
        ReleaseCurrentRequest();
    } else {
        FinishHandlingCurrentRequest(true, code);
    }
}

void TesselNetworkProtocol::FinishHandlingCurrentRequest(bool success, const Json& rawData)
{
    // Keeps the request alive through its callback, even if that resets the protocol, and allows
    // the comparison afterwards.
    const Ref<TesselRequest> request = _request;
    Console::Guard(request->TypeName(), [&] { request->InvokeCallback(success, rawData); });

    // The callback may have reset the protocol.
    if (_request == request) {
        ReleaseCurrentRequest();
    }
}

void TesselNetworkProtocol::ReleaseCurrentRequest()
{
    // _request is emptied before the handler runs, so a request sent from there can start at once.
    // TryContinueHandlingRequests checks again and does not start a second beside it. The
    // exchanged reference keeps the old request alive during the call.
    InvokeOnHandled(*std::exchange(_request, nullptr));
    TryContinueHandlingRequests();
}

NetworkCallback TesselNetworkProtocol::WhileCurrent(void (TesselNetworkProtocol::*onFinished)(bool, int))
{
    // Binds the answer to the request current at this moment. Once that has been finished early,
    // reset or replaced, the comparison fails and the answer is dropped.
    return {this, [this, request = Handle(_request), onFinished](bool success, int code) {
                if (_request && request == _request) {
                    (this->*onFinished)(success, code);
                }
            }};
}

void TesselNetworkProtocol::HideOverlay()
{
    if (std::exchange(_isShowingOverlay, false) && _uiModel) {
        _uiModel->SetInGameLoadingDisplayed(false);
    }
}

} // namespace Halberd
