#pragma once

#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrderLoadout.h"

#include <array>

namespace Halberd {

class OrdersConfigModel;
class SoldierProgression;

/// An opponent whom matchmaking proposes, with their defence team.
class PvpMatch final : public Object
{
    DECLARE_TYPE(PvpMatch, Object);

public:
    static constexpr int NO_TACTIC = -1;

    static void Describe(TypeBuilder<PvpMatch>& type);

    /// "Ann #42", as shown: a name that reads right to left is isolated, so that its number stays on its right.
    std::string UniqueName() const;

    /// Warns and stops at an order whose tactics the configuration lacks.
    void ConvertServerIntoClientOrderLoadout(const OrdersConfigModel& ordersConfig);

    /// The tactic chosen at each rank of each order, as the battle's orders take them.
    OrderedMap<uint32_t, std::vector<int>> TacticsByOrderId() const;

    std::string id;
    std::string username;
    int hashtag = 0;
    std::string portrait;
    std::string guildname;
    int level = 0;
    int pvpPoints = 0;
    int teamPower = 0;
    int leaderboardPlace = 0;

    /// What a win would give the player.
    int estimatedRankingPoints = 0;

    OrderedMap<uint32_t, Ref<SoldierProgression>> soldiers;
    OrderLoadout orderLoadout;

    // The loadout as a battle takes it. `orders` holds the server's references; a tactic is 0, 1 or NO_TACTIC.
    std::array<uint32_t, 2> selectedOrderIds{};
    std::array<uint32_t, 2> orders{};
    OrderedMap<uint32_t, std::array<int, OrderConfig::RANK_COUNT>> orderIdToTactics;
};

} // namespace Halberd
