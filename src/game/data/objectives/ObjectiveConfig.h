#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A goal: to do an action a number of times. A master objective may have sub-objectives.
class ObjectiveConfig final : public Object
{
    DECLARE_TYPE(ObjectiveConfig, Object);

public:
    bool IsMaster() const { return masterID == 0; }
    bool IsStartingAchievement() const { return preReqObjId == 0; }

    uint32_t id = 0;
    std::string referenceId;
    std::string nameKey;
    std::string descriptionKey;
    std::string icon;

    uint32_t groupID = 0;
    uint32_t masterID = 0;

    /// The highest comes first.
    int priority = 0;

    std::string actionIdRef;
    int quantity = 0;

    /// Where its "go" button leads.
    uint32_t linkId = 0;
    uint32_t linkParameter = 0;

    /// The objective to be completed first, or 0.
    uint32_t preReqObjId = 0;
    uint32_t lootTableId = 0;
    int playerLevelMin = 0;
    int playerLevelMax = 0;

    /// The matching achievements of the two platforms.
    std::string gpgsId;
    std::string gcId;

    std::string nextRefreshDate;
    std::vector<Ref<ObjectiveConfig>> subObjectives;
    bool needLine = false;
};

/// Something that objectives count.
struct ObjectiveActionConfig
{
    uint32_t id = 0;
    std::string descriptionKey;
};

} // namespace Halberd
