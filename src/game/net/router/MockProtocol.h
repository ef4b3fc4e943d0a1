#pragma once

#include "framework/core/TypeList.h"
#include "game/net/router/Protocol.h"
#include "game/net/router/ServerMock.h"

namespace Vantor {

/// The router's first protocol. It takes a request that one of its mocks answers, and completes it a frame later.
class MockProtocol final : public Protocol
{
    DECLARE_TYPE(MockProtocol, Protocol);

public:
    void BindMocks(const TypeList& mockTypes);
    void BindMock(const TypeInfo& mockType);

    bool TrySendRequest(Request& request) override;

    /// Resets the mocks, which stay bound.
    void Reset() override;

private:
    Task<> CompleteNextFrame(Ref<Request> request);

    OrderedMap<const TypeInfo*, std::vector<Ref<IMock>>> _mocks;
};

} // namespace Vantor
