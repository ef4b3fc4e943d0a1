#pragma once

#include "base/signals/Signal.h"
#include "framework/data/ConfigModel.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"

namespace Halberd {

/// Every objective and group. The player's progress on them is in ObjectiveModel.
class ObjectivesConfigModel final : public ConfigModel
{
    DECLARE_TYPE(ObjectivesConfigModel, ConfigModel);

public:
    /// Once after parsing: hangs each objective under its group or its master, and sorts everything by priority.
    /// Throws for an objective whose group or master is unknown.
    void BuildHierarchy();

    /// The first master of the first solo PvP group that has one, or null.
    const ObjectiveConfig* FindPvpDailyChallenge() const;

    void Reset() override;

    OrderedMap<uint32_t, Ref<ObjectiveConfig>> objectivesById;
    OrderedMap<uint32_t, Ref<ObjectiveGroupConfig>> objectivesGroupById;
    OrderedMap<uint32_t, ObjectiveActionConfig> objectiveActionsById;

    /// Masters and sub-objectives alike.
    OrderedMap<uint32_t, std::vector<Ref<ObjectiveConfig>>> objectiveListByGroupId;
    std::vector<uint32_t> sortedObjectiveGroupIds;

    Signal<> objectiveConfigUpdated;

private:
    void Attach(const Ref<ObjectiveConfig>& objective);
};

} // namespace Halberd
