/*
 * Carries requests about the store and its offers as network events. A StoreEvent can point at an
 * offer directly or through a store id and an item index, and a ContextualOfferEvent either
 * describes what is lacking or holds an offer. The constructor used decides which fields have a
 * meaning and the rest keep their defaults, so a receiver must know the form before it reads them.
 */
#pragma once

#include "game/data/store/BuyContext.h"
#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

class StoreOffer;

/// Fetches the store, or names one of its offers.
class StoreEvent final : public NetworkEvent
{
    DECLARE_TYPE(StoreEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId GET_STORE_INFO = "StoreEvent.GET_STORE_INFO";
    static constexpr Tessel::EventId BUY_ITEM = "StoreEvent.BUY_ITEM";
    static constexpr Tessel::EventId SELECT_ITEM = "StoreEvent.SELECT_ITEM";

    explicit StoreEvent(int id) : NetworkEvent(id) {}
    // Leaves storeId and itemIndex at 0, so they say nothing about the offer. The form below does
    // the reverse and leaves the offer null.
    StoreEvent(int id, Ref<StoreOffer> offer) : NetworkEvent(id), offer(std::move(offer)) {}
    StoreEvent(int id, uint32_t storeId, int itemIndex) : NetworkEvent(id), storeId(storeId), itemIndex(itemIndex) {}

    Ref<StoreOffer> offer;
    uint32_t storeId = 0;
    int itemIndex = 0;
};

/// Asks for the offers that make up for something which the player lacks.
class ContextualOfferEvent final : public NetworkEvent
{
    DECLARE_TYPE(ContextualOfferEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId TRIGGER_CONTEXTUAL_OFFER = "ContextualOfferEvent.TRIGGER_CONTEXTUAL_OFFER";

    // The server's numbers for what is lacking.
    static constexpr uint32_t TRIGGER_PVE_ENERGY = 1;
    static constexpr uint32_t TRIGGER_PVP_ENERGY = 2;
    static constexpr uint32_t TRIGGER_EVENT_REFRESHES = 3;
    static constexpr uint32_t TRIGGER_SOFT_CURRENCY = 4;
    static constexpr uint32_t TRIGGER_HARD_CURRENCY = 5;
    static constexpr uint32_t TRIGGER_SIMULATION_TICKET = 6;
    static constexpr uint32_t TRIGGER_TOKEN_ATTEMPT_REFRESH = 7;
    static constexpr uint32_t TRIGGER_CYCLIC_SHOP_REFRESHES = 8;
    static constexpr uint32_t TRIGGER_EVENT_ENERGY_CAMPAIGN_TITLE = 9;
    static constexpr uint32_t TRIGGER_EVENT_ENERGY_RAID_TITLE = 10;
    // The numbers go from 10 to 12, so a value cannot be worked out by counting the constants.
    static constexpr uint32_t TRIGGER_EVENT_ENERGY_WEAPON_TITLE = 12;

    ContextualOfferEvent(int id, uint32_t triggerId, uint32_t itemId, uint32_t amount, BuyMessage messageToPostpone)
        : NetworkEvent(id), triggerId(triggerId), itemId(itemId), amount(amount), message(std::move(messageToPostpone))
    {
    }
    // Here triggerId keeps its default of 1, which equals TRIGGER_PVE_ENERGY, so IsAttemptRefresh
    // has to be asked before triggerId is used. The offer must not be null, because the event
    // would then read as trigger 1 with item 0 and amount 0.
    ContextualOfferEvent(int id, Ref<StoreOffer> offer) : NetworkEvent(id), attemptOffer(std::move(offer)) {}

    bool IsAttemptRefresh() const { return attemptOffer != nullptr; }

    const uint32_t triggerId = TRIGGER_PVE_ENERGY;
    const uint32_t itemId = 0;
    const uint32_t amount = 0;

    /// Shown instead when there is no offer.
    const BuyMessage message{};
    const Ref<StoreOffer> attemptOffer;
};

} // namespace Halberd
