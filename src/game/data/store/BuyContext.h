#pragma once

#include "game/data/items/Price.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

enum class BuyState
{
    ENOUGH,
    NOT_ENOUGH
};
ENUM_NAMES(BuyState, ENOUGH, NOT_ENOUGH)

/// The floating text that is shown when no offer can make up for what is lacking.
struct BuyMessage
{
    Handle<SceneObject> transform;
    std::string text;
};

/// Something that the player tried to pay for and could not.
class IBuyContext : public Object
{
    DECLARE_TYPE(IBuyContext, Object);

public:
    int Missing() const { return std::abs(playerAmount - cost.amount); }

    /// Holding exactly the cost counts as not enough.
    BuyState State() const { return playerAmount > cost.amount ? BuyState::ENOUGH : BuyState::NOT_ENOUGH; }

    const Price cost;
    const int playerAmount;
    const std::optional<BuyMessage> message;

protected:
    IBuyContext(Price cost, int playerAmount, std::optional<BuyMessage> message)
        : cost(cost), playerAmount(playerAmount), message(std::move(message))
    {
    }
};

/// A currency or an energy is lacking.
class DefaultBuyContext final : public IBuyContext
{
    DECLARE_TYPE(DefaultBuyContext, IBuyContext);

public:
    DefaultBuyContext(Price cost, int playerAmount, std::optional<BuyMessage> message = {})
        : IBuyContext(cost, playerAmount, std::move(message))
    {
    }
};

/// The attempts of a mission or of an event are used up.
class AttemptBuyContext final : public IBuyContext
{
    DECLARE_TYPE(AttemptBuyContext, IBuyContext);

public:
    static constexpr int NO_ID = -1;

    AttemptBuyContext(int missionId, int eventId, Price cost, int playerAmount, std::optional<BuyMessage> message = {})
        : IBuyContext(cost, playerAmount, std::move(message)), missionId(missionId), eventId(eventId)
    {
    }

    /// One holds the bits of an unsigned id, the other NO_ID.
    const int missionId;
    const int eventId;
};

} // namespace Halberd
