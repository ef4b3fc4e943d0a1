#pragma once

#include "game/data/player/RewardList.h"
#include "server/routes/Routes.h"

namespace GameServer {

struct GachaRule;

/// The gachas of the store: their offers with the player's free openings, and the opening, which draws each drop from
/// its loot table. Only gachas draw; every other reward gives the most of its table. A player's first opening brings
/// the prompt offer of a second.
class GachaRoutes final : public Routes
{
public:
    using Routes::Routes;

    /// As store offers, for the list of offers.
    Json ListGachas() const;

    /// The store's offer of one gacha; none for a reference that the store does not sell.
    Json Offer(uint32_t reference) const;

    /// Answers a purchase of a gacha offer, which the store's purchase hands on.
    Json Open();

private:
    Json ToOffer(const GachaRule& rule) const;
    int FreeOpeningsLeft(const GachaRule& rule) const;
    std::string NextFreeOpening(const GachaRule& rule) const;
    bool IsFreeOpening() const;

    /// After a player's first opening, a prompt in the hub invites them to open another.
    Json AdvertAnotherOpening(const GachaRule& rule) const;

    /// A recruit stays a full token in the loot, and the tokens of their first rank come as a bonus, whether the player
    /// has them already or not: the client shows an owned soldier's tokens in place of the token.
    void AddDrawnItem(RewardList& loot, Items& bonusItems, uint32_t itemId, int quantity) const;
};

} // namespace GameServer
