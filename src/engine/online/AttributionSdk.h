#pragma once

#include "base/containers/OrderedMap.h"

#include <string>

namespace Engine {

/// The outside attribution service's SDK, as Global<AttributionSdk>(): it learns of the player's marketing milestones.
/// Calls are made on the main thread, in the order the service expects: the time between sessions, the
/// initialisation, the start, and then stops and resumes, the customer id and events.
class AttributionSdk
{
public:
    virtual ~AttributionSdk() = default;

    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void Init(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;

    /// True stops it: until it runs again, nothing is sent, neither events nor the customer id.
    virtual void Stop(bool isStopped) = 0;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) = 0;
};

} // namespace Engine
