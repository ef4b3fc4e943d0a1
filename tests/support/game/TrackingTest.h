#pragma once

#include "base/json/Json.h"
#include "platform/online/LocalOnlineServices.h"
#include "support/game/GameTest.h"

namespace Testing {

/// The game with its trackers, and the local online services to which they send.
class TrackingTest : public GameTest
{
protected:
    explicit TrackingTest(ContextStart contextStart = ContextStart::AT_ONCE);

    /// As the start-up does, until their status has settled. Unreachable services fail to start.
    void StartOnlineServices(bool isReachable = true);

    /// The attributes of every custom event of that name that reached the services, oldest first.
    std::vector<Json> Sent(std::string_view name) const;

    /// The names of the custom events that reached the services, oldest first.
    std::vector<std::string> SentNames() const;

    Engine::LocalOnlineServices* services = nullptr;
};

} // namespace Testing
