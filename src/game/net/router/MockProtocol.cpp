/*
 * Answers requests on the device through mocks listed by request type. TrySendRequest offers a
 * request to its mocks in binding order, and the first to handle it ends the search;
 * CompleteNextFrame then reports success and raises onHandled. If no mock takes the request, the
 * router may offer it to the next protocol.
 */
#include "game/net/router/MockProtocol.h"

#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "game/net/router/Network.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

template <class... Args>
void LogTraffic(fmt::format_string<Args...> pattern, Args&&... args)
{
    if (Network::DebugHttp()) {
        LiveLogger::Log(fmt::format(pattern, std::forward<Args>(args)...));
    }
}

} // namespace

void MockProtocol::BindMocks(const TypeList& mockTypes)
{
    for (const TypeInfo* mockType : mockTypes) {
        if (mockType) {
            BindMock(*mockType);
        }
    }
}

void MockProtocol::BindMock(const TypeInfo& mockType)
{
    const Ref<IMock> mock = mockType.Create<IMock>();
    // The key is the exact class, so a request of a derived class does not find this mock.
    _mocks.GetOrAdd(&mock->RequestType()).push_back(mock);
}

bool MockProtocol::TrySendRequest(Request& request)
{
    // A copy, so that a mock bound during TryHandle does not disturb the loop.
    const std::vector<Ref<IMock>> mocks = _mocks.GetOr(&request.GetType(), {});
    if (mocks.empty()) {
        LogTraffic("<color=red>[Network mock] Mock not found for {0}</color>", request.TypeName());
    }
    for (const Ref<IMock>& mock : mocks) {
        if (mock->TryHandle(request)) {
            LogTraffic("<color=cyan>[Network mock] Mock {0} found for {1}</color>", mock->TypeName(),
                       request.ToString());
            // The routine's Ref keeps the request alive until its callback, as the router holds no
            // more than a handle.
            StartRoutine(*this, CompleteNextFrame(&request));
            return true;
        }
    }
    return false;
}

void MockProtocol::Reset()
{
    for (const auto& [requestType, mocks] : _mocks) {
        for (const Ref<IMock>& mock : mocks) {
            mock->Reset();
        }
    }
}

Task<> MockProtocol::CompleteNextFrame(Ref<Request> request)
{
    co_await NextFrame();
    LogTraffic("<color=cyan>[Network mock] Invoking callback for Mock {0}</color>", request->ToString());
    request->InvokeCallback(true);
    InvokeOnHandled(*request);
}

} // namespace Vantor
