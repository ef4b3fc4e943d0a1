#pragma once

#include "base/math/Random.h"
#include "server/Rules.h"

namespace GameServer {

/// Draws what one drop of a gacha gives from its loot table, with the chances that the table's rows give. A
/// "Cumulative" table draws between its least and most rows, each by its weight among the rows left; an "Independent"
/// one goes round its rows in order, drawing each with its weight in percent, until it has drawn its count. A row is
/// drawn once in an opening unless it is a "Duplicate" one, and a row that opens another table draws from that table.
class GachaDraw
{
public:
    GachaDraw(const LootTablesConfigModel& lootTables, Base::Random& random) : _lootTables(lootTables), _random(random)
    {
    }

    /// The seed of a player's draws after so many openings, the same on every platform, so that their draws repeat.
    static uint64_t SeedOf(std::string_view playerId, int openings);

    /// Quantities by item. Throws for an unknown table.
    Items Open(uint32_t lootTableId);

private:
    using Rows = std::vector<const LootReward*>;

    void DrawFrom(const LootTable& table, const Rows& rows, Items& loot);
    void DrawCumulative(const Rows& rows, int count, Items& loot);
    void DrawIndependent(const Rows& rows, int count, Items& loot);
    void Give(const LootReward& row, Items& loot);

    static Rows RowsOf(const ALootTableItem& node);

    const LootTablesConfigModel& _lootTables;
    Base::Random& _random;
};

} // namespace GameServer
