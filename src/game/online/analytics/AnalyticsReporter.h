#pragma once

#include "base/types/Type.h"
#include "game/online/analytics/AnalyticsEvent.h"

namespace Halberd {

class AnalyticsManager;

/// Builds events for one manager. A game's reporter adds the keys that all its events carry.
class AnalyticsReporter : public Object
{
    DECLARE_TYPE(AnalyticsReporter, Object);

public:
    explicit AnalyticsReporter(Handle<AnalyticsManager> manager) : manager(std::move(manager)) {}

    /// Gives the event an empty payload when it has none, adds the default keys, and has the manager send it.
    virtual void Send(AnalyticsEvent event);

    virtual void AddDefaultPayloads(AnalyticsEvent& event) {}

protected:
    Handle<AnalyticsManager> manager;
};

} // namespace Halberd
