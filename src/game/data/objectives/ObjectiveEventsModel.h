#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

/// When an event's group of objectives is open, and to whom.
struct ObjectiveEventConfig
{
    static void Describe(TypeBuilder<ObjectiveEventConfig>& type);

    uint32_t objectiveGroupReference = 0;
    std::string startingTime;
    std::string closingTime;
    bool isTimeZoneGlobal = false;
    int requiredLevel = 0;
};

/// The server's schedule of the objective groups that come with events.
class ObjectiveEventsModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(ObjectiveEventsModel, Object);

public:
    static void Describe(TypeBuilder<ObjectiveEventsModel>& type);

    void Reset() override { objectiveEvents.clear(); }
    void Destroy() override { objectiveEvents.clear(); }

    std::vector<ObjectiveEventConfig> objectiveEvents;
    Signal<> objectiveEventsUpdated;
};

} // namespace Halberd
