#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/data/orders/OrderState.h"
#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// A moment of the battle that concerns every team's orders.
class OrderEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(OrderEvent, TesselEvent);

public:
    static constexpr Tessel::EventId INIT_SELECTION = "OrderEvent.INIT_SELECTION";
    static constexpr Tessel::EventId PAUSE_BATTLE = "OrderEvent.PAUSE_BATTLE";
    static constexpr Tessel::EventId RESUME_BATTLE = "OrderEvent.RESUME_BATTLE";

    explicit OrderEvent(int id) : TesselEvent(id) {}
};

/// Sets or lifts the locks of `mask` on an order.
class OrderBoolEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(OrderBoolEvent, TesselEvent);

public:
    static constexpr Tessel::EventId ORDER_LOCK = "OrderShowEvent.ORDER_LOCK";

    OrderBoolEvent(int id, std::string team, uint32_t orderId, bool apply, int mask)
        : TesselEvent(id), team(std::move(team)), orderId(orderId), apply(apply), mask(mask)
    {
    }

    std::string team;
    uint32_t orderId;
    bool apply;
    int mask;
};

/// Moves an order to another state.
class OrderStateEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(OrderStateEvent, TesselEvent);

public:
    static constexpr Tessel::EventId CHANGE_STATE = "OrderEvent.CHANGE_STATE";

    OrderStateEvent(int id, std::string team, uint32_t orderId, OrderState state)
        : TesselEvent(id), team(std::move(team)), orderId(orderId), state(state)
    {
    }

    std::string team;
    uint32_t orderId;
    OrderState state;
};

/// Starts the tactic of one rank of a team's order.
class OrderTacticEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(OrderTacticEvent, TesselEvent);

public:
    static constexpr Tessel::EventId START_TACTIC = "OrderTacticEvent.START_TACTIC";

    OrderTacticEvent(int id, std::string team, int rankIndex)
        : TesselEvent(id), team(std::move(team)), rankIndex(rankIndex)
    {
    }

    std::string team;
    int rankIndex;
};

/// Chooses or confirms the target of a team's order.
class OrderTargetSelectionChangeEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(OrderTargetSelectionChangeEvent, TesselEvent);

public:
    static constexpr Tessel::EventId VALIDATE_TARGET = "OrderTargetSelectionChangeEvent.VALIDATE_TARGET";
    static constexpr Tessel::EventId SET_TARGET = "OrderTargetSelectionChangeEvent.SET_TARGET";

    OrderTargetSelectionChangeEvent(int id, std::string teamName, uint32_t targetId)
        : TesselEvent(id), teamName(std::move(teamName)), targetId(targetId)
    {
    }

    std::string teamName;
    uint32_t targetId;
};

/// Tells the tracking how the player has steered the soldiers. The lists go by place in the team.
class SoldierOrdersEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SoldierOrdersEvent, TesselEvent);

public:
    static constexpr Tessel::EventId FILL_TRACKING = "SoldierOrdersEvent.FILL_TRACKING";

    using PerSoldier = std::array<uint32_t, 5>;

    SoldierOrdersEvent(int id, bool fullAuto, uint32_t modeSwitches, PerSoldier autoSoldiers,
                       PerSoldier abilityTriggers)
        : TesselEvent(id),
          fullAuto(fullAuto),
          modeSwitches(modeSwitches),
          autoSoldiers(autoSoldiers),
          abilityTriggers(abilityTriggers)
    {
    }

    bool fullAuto;
    uint32_t modeSwitches;
    PerSoldier autoSoldiers;
    PerSoldier abilityTriggers;
};

/// Puts an order into a slot of a loadout.
class PickOrderEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(PickOrderEvent, TesselEvent);

public:
    static constexpr Tessel::EventId PICK_ORDERS = "PickOrderEvent.PICK_ORDERS";

    PickOrderEvent(int id, GameMode gameModeEnum, uint32_t referenceId, int orderNumber, uint32_t pickedOrderIds)
        : TesselEvent(id),
          gameModeEnum(gameModeEnum),
          referenceId(referenceId),
          orderNumber(orderNumber),
          pickedOrderIds(pickedOrderIds)
    {
    }

    GameMode gameModeEnum;
    uint32_t referenceId;
    int orderNumber;
    uint32_t pickedOrderIds;
};

/// Chooses the slot whose order is being picked.
class SelectOrderIndexEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SelectOrderIndexEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SELECT_ORDER_INDEX = "OpenOrderEvent.MY_EVENT_NAME";

    SelectOrderIndexEvent(int id, int selectedOrderIndex) : TesselEvent(id), selectedOrderIndex(selectedOrderIndex) {}

    int selectedOrderIndex;
};

/// Chooses the tactic of each rank of an order.
class SelectOrderTacticEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SelectOrderTacticEvent, TesselEvent);

public:
    static constexpr Tessel::EventId TACTIC_SELECTION = "SelectOrderTacticEvent.TACTIC_SELECTION";

    SelectOrderTacticEvent(int id, uint32_t orderId, std::vector<int> tactics)
        : TesselEvent(id), orderId(orderId), tactics(std::move(tactics))
    {
    }

    uint32_t orderId;
    std::vector<int> tactics;
};

/// Buys a rank of an order.
class UnlockOrderRankEvent final : public NetworkEvent
{
    DECLARE_TYPE(UnlockOrderRankEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId UNLOCK_RANK = "UNLOCK_RANK";

    UnlockOrderRankEvent(int id, uint32_t orderId, int rankIndex)
        : NetworkEvent(id), orderId(orderId), rankIndex(rankIndex)
    {
    }

    uint32_t orderId;
    int rankIndex;
};

} // namespace Halberd
