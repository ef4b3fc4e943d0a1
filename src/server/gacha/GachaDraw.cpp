/*
 * Rolls the contents of a loot table with the random source it is given. Open collects the table's
 * rows and DrawFrom rolls how many to draw, then draws them in one of two ways; each drawn row
 * goes to Give, which adds items or returns to DrawFrom for a nested table. All levels add to the
 * same loot, so an item drawn twice sums up. The order and number of random calls decide what a
 * seed leads to, so changing either changes the draws that a player's seed repeats.
 */
#include "server/gacha/GachaDraw.h"

#include "base/containers/Lists.h"

#include <algorithm>

namespace GameServer {
namespace {

/// A row's weight, or its chance in percent.
int WeightOf(const LootReward& row)
{
    // A row without a weight counts as certain in an independent draw; a negative weight becomes
    // 0, which is never drawn.
    return row.frequency == UNSET_INT ? LootReward::FREQUENCY_ALWAYS : std::max(row.frequency, 0);
}

} // namespace

uint64_t GachaDraw::SeedOf(std::string_view playerId, int openings)
{
    uint64_t hash = 0xCBF29CE484222325;
    for (const char character : playerId) {
        // This is the 64-bit FNV-1a hash. The cast matters because plain char is signed on some
        // platforms, which would give other seeds for characters beyond ASCII.
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3;
    }
    return hash ^ (static_cast<uint64_t>(openings) * 0x9E3779B97F4A7C15);
}

Items GachaDraw::Open(uint32_t lootTableId)
{
    const LootTable& table = *_lootTables.lootTablesById.At(lootTableId);
    Items loot;
    DrawFrom(table, RowsOf(table), loot);
    return loot;
}

GachaDraw::Rows GachaDraw::RowsOf(const ALootTableItem& node)
{
    Rows rows;
    for (const Ref<ALootTableItem>& child : node.Children()) {
        if (const auto* row = Cast<LootReward>(child.Get())) {
            rows.push_back(row);
        }
    }
    return rows;
}

void GachaDraw::DrawFrom(const LootTable& table, const Rows& rows, Items& loot)
{
    // The upper bound of the range is excluded, hence the + 1 that lets the greatest quantity come
    // up.
    const int count = _random.Range(table.minQuantity, table.maxQuantity + 1);
    if (table.frequency == LootTable::FREQUENCY_CUMULATIVE) {
        DrawCumulative(rows, count, loot);
    } else {
        DrawIndependent(rows, count, loot);
    }
}

void GachaDraw::DrawCumulative(const Rows& rows, int count, Items& loot)
{
    Rows left = rows;
    for (int draw = 0; draw < count; ++draw) {
        int total = 0;
        for (const LootReward* row : left) {
            total += WeightOf(*row);
        }
        // With no weight left the draw ends early, so the loot may come from fewer rows than the
        // count.
        if (total <= 0) {
            return;
        }
        // Each row covers a stretch as long as its weight. With weights 50, 30 and 20, a pick of
        // 65 leaves 15 after the first row and falls below zero at the second, which is drawn.
        int pick = _random.Range(0, total);
        for (size_t index = 0; index < left.size(); ++index) {
            const LootReward& row = *left[index];
            pick -= WeightOf(row);
            if (pick < 0) {
                Give(row, loot);
                if (!row.isDuplicate) {
                    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
                }
                break;
            }
        }
    }
}

void GachaDraw::DrawIndependent(const Rows& rows, int count, Items& loot)
{
    std::vector<bool> drawn(rows.size(), false);
    int drawnCount = 0;
    // Each round may draw every row; only duplicate rows come up again, so the rounds are bounded by the count.
    for (int round = 0; round < std::max(count, 1) && drawnCount < count; ++round) {
        for (size_t index = 0; index < rows.size() && drawnCount < count; ++index) {
            const LootReward& row = *rows[index];
            if (drawn[index] && !row.isDuplicate) {
                continue;
            }
            // A weight of 25 passes on rolls 0 to 24. Rows are tried in order and the loop stops
            // at the count, so earlier rows have the better chance.
            if (_random.Range(0, LootReward::FREQUENCY_ALWAYS) >= WeightOf(row)) {
                continue;
            }
            drawn[index] = true;
            ++drawnCount;
            Give(row, loot);
        }
    }
}

void GachaDraw::Give(const LootReward& row, Items& loot)
{
    // A greatest quantity below the least is raised to it, so 3 and 0 give exactly 3.
    const int quantity = _random.Range(row.minQuantity, std::max(row.minQuantity, row.maxQuantity) + 1);
    if (!row.IsNestedTable()) {
        loot.GetOrAdd(row.itemId) += quantity;
        return;
    }
    const LootTable& nested = *_lootTables.lootTablesById.At(row.itemId);
    // Every opening draws afresh, so a row that is no duplicate may come up again in the next one.
    for (int opening = 0; opening < quantity; ++opening) {
        DrawFrom(nested, RowsOf(row), loot);
    }
}

} // namespace GameServer
