#pragma once

#include "game/data/objectives/ObjectiveConfig.h"

namespace Halberd {

enum class ObjectiveAvailability
{
    PERMANENT,
    EVENT,
    SPVP
};
ENUM_NAMES(ObjectiveAvailability, PERMANENT, EVENT, SPVP)

enum class ObjectiveTimeRefreshUnit
{
    NONE,
    HOURS,
    DAYS,
    WEEKS
};
ENUM_NAMES(ObjectiveTimeRefreshUnit, NONE, HOURS, DAYS, WEEKS)

/// One tab of the objectives screen.
class ObjectiveGroupConfig final : public Object
{
    DECLARE_TYPE(ObjectiveGroupConfig, Object);

public:
    uint32_t id = 0;
    std::string referenceId;
    std::string nameKey;
    std::string icon;

    /// The highest comes first.
    int priority = 0;
    ObjectiveAvailability availability = ObjectiveAvailability::PERMANENT;
    std::vector<Ref<ObjectiveConfig>> masterObjectives;

    bool isRefreshable = false;
    int refreshTime = 0;
    ObjectiveTimeRefreshUnit refreshTimeUnit = ObjectiveTimeRefreshUnit::NONE;
    std::string nextRefreshDate;

    /// An event's group takes these from its event. The dates are empty until then.
    std::string startTime;
    std::string endTime;
    bool isTimeZoneGlobal = false;
    int levelRequired = 0;
};

} // namespace Halberd
