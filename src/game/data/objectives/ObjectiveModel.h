#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/Unset.h"
#include "game/data/objectives/ObjectiveResponse.h"

namespace Halberd {

class ObjectiveConfig;
class ObjectiveGroupConfig;

/// The player's progress on the objectives, as the server last told it.
class ObjectiveModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ObjectiveModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<ObjectiveModel>& type);

    /// The server offers it to this player.
    bool IsObjectiveAvailable(const ObjectiveConfig& objective) const;

    /// Its goal is reached and its reward still waits.
    bool IsCompleted(const ObjectiveConfig& objective) const;
    bool IsCollected(const ObjectiveConfig& objective) const;

    /// Some available master, or one of its sub-objectives, has a reward left to give, reached or not.
    bool HasUnclaimedObjective(const ObjectiveGroupConfig& group) const;

    void NotifyObjectiveRewardsClaimed(uint32_t objectiveId) { objectiveRewardClaimed.Execute(objectiveId); }

    OrderedMap<uint32_t, ObjectiveResponse> idToObjectiveResponse;
    int allObjectiveQuantity = UNSET_INT;

    Signal<> objectiveInfoUpdated;
    Signal<uint32_t> objectiveRewardClaimed;
};

} // namespace Halberd
