#pragma once

#include "game/controllers/NetworkAbstractLootController.h"

#include <map>

namespace Halberd {

class DateModel;
class EventConfig;
class EventModel;
class ObjectivesConfigModel;

/// Fetches the events, at most once a cooldown unless forced, and derives from them the player's mission unlocks and
/// the objectives' schedules. Within the cooldown it refreshes from what it holds. The change to an event screen waits
/// for it.
class GetEventInfoController final : public NetworkAbstractController
{
    DECLARE_TYPE(GetEventInfoController, NetworkAbstractController);

    void CreationComplete() override;
    void Reset() override {}
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    void SyncEventProgression();
    void SyncObjectiveSchedules();
    void Refresh();

    Handle<EventModel> _eventModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ObjectivesConfigModel> _objectivesModel;
    Handle<DateModel> _dateModel;
};

/// Claims a reward step of the event being played.
class ClaimEventRewardController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimEventRewardController, NetworkAbstractLootController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<EventModel> _eventModel;

    /// The event of each request under way.
    std::map<const NetworkEvent*, uint32_t> _eventIds;
};

/// Buys a full refill of an event's attempts, at the price that the server gave, and learns the next price.
class BuyEventEnergyController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(BuyEventEnergyController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    void ShowPurchase(const EventConfig& event);

    struct Purchase
    {
        uint32_t eventId = 0;

        /// The price when it was asked for, which the answer replaces.
        int price = 0;
    };

    Handle<EventModel> _eventModel;
    std::map<const NetworkEvent*, Purchase> _purchases;
};

/// Records the objectives won in an event mission, once its result has reached the server.
class UpdateEventProgressionController final : public VantorComplientController
{
    DECLARE_TYPE(UpdateEventProgressionController, VantorComplientController);

    void CreationComplete() override;
    void Execute() override;

    Handle<EventModel> _eventModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
};

} // namespace Halberd
