#pragma once

#include "game/data/stats/Stat.h"
#include "game/data/symbols/EnumSymbols.h"
#include "support/game/BattleNodeTest.h"

namespace Halberd {

/// Runs the game's combat nodes for the soldier `me`. Every soldier of these tests has stats of its own: no armour,
/// no reduction, no bonus, only its hit points.
class CombatNodeTest : public Testing::BattleNodeTest
{
protected:
    CombatNodeTest();

    /// A soldier of the sample game with cleared stats.
    Ref<Quillon::Agent> Soldier(std::string_view name, std::string_view team, Vector3 position = {});

    template <class E>
    static Ref<Quillon::AbstractEnumSymbol> Enum(E value)
    {
        return New<EnumSymbol<E>>(value);
    }

    static Stat& StatOf(const Quillon::Agent& agent);
    static void ClearStats(const Quillon::Agent& agent);
};

} // namespace Halberd
