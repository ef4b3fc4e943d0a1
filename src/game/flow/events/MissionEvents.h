#pragma once

#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

class SimulateContext;

/// An action on the chapter or the mission that `otherId` names.
class CampaignEvent final : public NetworkEvent
{
    DECLARE_TYPE(CampaignEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId PICK_CHAPTER_REWARD = "PICK_CHAPTER_REWARD";
    static constexpr Tessel::EventId RESET_MISSION_DAILY_COMPLETION = "RESET_MISSION_DAILY_COMPLETION";
    static constexpr Tessel::EventId RESET_PROGRESSION_ANIMATION = "RESET_PROGRESSION_ANIMATION";

    CampaignEvent(int id, uint32_t otherId) : NetworkEvent(id), otherId(otherId) {}

    uint32_t otherId;
};

/// Records the objectives won in the current mission, as bits of MissionObjective.
class CampaignProgressionEvent final : public NetworkEvent
{
    DECLARE_TYPE(CampaignProgressionEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId UPDATE_PROGRESSION = "UNLOCK_MISSION_OBJECTIVES";

    CampaignProgressionEvent(int id, int missionObjectives) : NetworkEvent(id), missionObjectives(missionObjectives) {}

    int missionObjectives;
};

/// A request about the time-limited events. `force` asks the server even during the cooldown.
class EventEvent : public NetworkEvent
{
    DECLARE_TYPE(EventEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId BUY_ENERGY = "BUY_ENERGY";
    static constexpr Tessel::EventId EVENT_INFO = "EVENT_INFO";

    explicit EventEvent(int id, bool force = false) : NetworkEvent(id), force(force) {}

    bool force;
};

/// Claims a step of the current event.
class EventClaimRewardEvent final : public EventEvent
{
    DECLARE_TYPE(EventClaimRewardEvent, EventEvent);

public:
    static constexpr Tessel::EventId EVENT_CLAIM_REWARD = "EVENT_CLAIM_REWARD";

    EventClaimRewardEvent(int id, int rewardIndex) : EventEvent(id), rewardIndex(rewardIndex) {}

    int rewardIndex;
};

/// Records the objectives won in the current event's mission, as bits of MissionObjective.
class EventProgressionEvent final : public EventEvent
{
    DECLARE_TYPE(EventProgressionEvent, EventEvent);

public:
    static constexpr Tessel::EventId UPDATE_PROGRESSION = "EventEvent.UNLOCK_MISSION_OBJECTIVES";

    EventProgressionEvent(int id, int missionObjectives) : EventEvent(id), missionObjectives(missionObjectives) {}

    int missionObjectives;
};

/// Wins a mission without playing it.
class SimulateNetworkEvent final : public NetworkEvent
{
    DECLARE_TYPE(SimulateNetworkEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId SIMULATE_CAMPAIGN_MISSION = "SIMULATE_CAMPAIGN_MISSION";
    static constexpr Tessel::EventId SIMULATE_EVENT_MISSION = "SIMULATE_EVENT_MISSION";

    SimulateNetworkEvent(int id, Ref<SimulateContext> context, Handle<SceneObject> button = nullptr)
        : NetworkEvent(id, button), context(std::move(context))
    {
    }

    Ref<SimulateContext> context;
};

/// Fetches the player's objectives.
class ObjectiveEvent : public NetworkEvent
{
    DECLARE_TYPE(ObjectiveEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId OBJECTIVE_INFO = "OBJECTIVE_INFO";
    static constexpr Tessel::EventId OBJECTIVE_EVENTS = "OBJECTIVE_EVENTS";

    explicit ObjectiveEvent(int id) : NetworkEvent(id) {}
};

/// Claims the reward of a completed objective.
class ObjectiveClaimEvent final : public ObjectiveEvent
{
    DECLARE_TYPE(ObjectiveClaimEvent, ObjectiveEvent);

public:
    static constexpr Tessel::EventId OBJECTIVE_CLAIM = "OBJECTIVE_CLAIM";

    ObjectiveClaimEvent(int id, uint32_t objectiveId) : ObjectiveEvent(id), objectiveId(objectiveId) {}

    uint32_t objectiveId;
};

} // namespace Halberd
