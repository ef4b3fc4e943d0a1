#pragma once

#include "game/controllers/NetworkAbstractController.h"

#include <deque>

namespace Halberd {

/// The base of the network controllers that serve their events one after the other, however each request ends.
class NetworkAbstractQueueController : public NetworkAbstractController
{
    DECLARE_TYPE(NetworkAbstractQueueController, NetworkAbstractController);

protected:
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    /// True when it has taken the next event. An override then sends that event's request.
    virtual bool TryContinueExecuting();

    /// After every answer. The event is still the served one.
    virtual void FinishCurrentEvent();
    virtual void HandleNetworkActivitySuccess() {}

private:
    Ref<NetworkEvent> _eventInProgress;
    std::deque<Ref<NetworkEvent>> _events;
};

} // namespace Halberd
