/*
 * Reads the progression tables into a SoldierEcoInfoRoot and turns that into level thresholds,
 * tier prices and training materials. The root is parsed first and can then be handed to the other
 * three functions in any order, as they take it as const. Costs are held by rank, so rank 1 is at
 * index 1.
 */
#include "game/data/soldiers/parsers/SoldierEcoParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"
#include "game/helpers/sheets/SoldierProgressionSheets.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace SoldierEcoHelper;
using RankDefine = SoldierEcoInfoRoot::RankDefine;

void DescribeRankColumns(TypeBuilder<RankDefine>& type, fmt::format_string<int&> pattern,
                         std::vector<int> RankDefine::* costs)
{
    // Each rank has its own column: rank 3 is read from the name that the pattern gives for 3 and
    // lands in entry 3. The lambdas copy rank and costs, since they may be called after the loop
    // has ended. rank is a non-const int to match the int& in the pattern's type.
    for (int rank = 1; rank <= RankDefine::RANK_COUNT; ++rank) {
        const auto get = [=](const RankDefine& row) { return At(row.*costs, rank); };
        const auto set = [=](RankDefine& row, int cost) { At(row.*costs, rank) = cost; };
        type.Property(fmt::format(pattern, rank), get, set);
    }
}

/// A soldier starts just above the last rank that costs no tokens.
int GetStartRank(const std::vector<int>& tokens)
{
    // Tokens of 0, 0, 10 and 20 for ranks 1 to 4 give 3. The loop does not stop at the first cost,
    // so a later 0 moves the result up again; with no 0 among the ranks it stays 1.
    int startRank = 1;
    for (int rank = 1; rank < Count(tokens); ++rank) {
        if (At(tokens, rank) == 0) {
            startRank = rank + 1;
        }
    }
    return startRank;
}

} // namespace

void SoldierEcoInfoRoot::LevelDefine::Describe(TypeBuilder<LevelDefine>& type)
{
    type.Field(SOLDIER_LEVEL, &LevelDefine::level);
    type.Field(SOLDIER_XP, &LevelDefine::xpForInc);
}

void RankDefine::Describe(TypeBuilder<RankDefine>& type)
{
    type.Field(SOLDIER_TIER_ID, &RankDefine::referenceId);
    type.Field(SOLDIER_TIER_ID_CRC, &RankDefine::tierId);
    DescribeRankColumns(type, SOLDIER_RANK_TOKEN, &RankDefine::shards);
    DescribeRankColumns(type, SOLDIER_RANK_COST, &RankDefine::softCurrency);
}

void SoldierEcoInfoRoot::Describe(TypeBuilder<SoldierEcoInfoRoot>& type)
{
    type.Field(SOLDIER_LEVEL_ROOT, &SoldierEcoInfoRoot::levels);
    type.Field(SOLDIER_TIERS_ROOT, &SoldierEcoInfoRoot::ranks);
    type.Field(TRAINING_CALC_ROOT, &SoldierEcoInfoRoot::trainingMaterials);
}

SoldierEcoInfoRoot SoldierEcoParser::ParseRoot(std::string_view json)
{
    return ParseRootDocument(Json::Parse(json));
}

SoldierEcoInfoRoot SoldierEcoParser::ParseRootDocument(const Json& document)
{
    return ConvertingReader().Read<SoldierEcoInfoRoot>(document);
}

void SoldierEcoParser::ParseLevels(const SoldierEcoInfoRoot& root, std::vector<int>& thresholds)
{
    // Sorted on a copy, as root is const. Level 2 with 250 and level 1 with 100 give 0, 100, 250.
    // The index matches the level only if thresholds starts empty and the levels run 1, 2, 3
    // without gaps or repeats.
    std::vector<SoldierEcoInfoRoot::LevelDefine> levels = root.levels;
    StableSortBy(levels, &SoldierEcoInfoRoot::LevelDefine::level);

    thresholds.push_back(0);
    for (const SoldierEcoInfoRoot::LevelDefine& level : levels) {
        thresholds.push_back(level.xpForInc);
    }
}

void SoldierEcoParser::ParseTiers(const SoldierEcoInfoRoot& root, OrderedMap<uint32_t, TierConfig>& tierIdToTierConfig,
                                  int& soldierRankMax)
{
    // Checked before anything is written, so the map and the maximum stay as they were.
    if (root.ranks.empty()) {
        throw FormatError(fmt::format("{} has no rows", SOLDIER_TIERS_ROOT));
    }

    for (const RankDefine& row : root.ranks) {
        const TierConfig tier{
            .id = row.tierId,
            .referenceId = row.referenceId,
            .startRank = GetStartRank(row.shards),
            .tokens = row.shards,
            .currency = row.softCurrency,
        };
        tierIdToTierConfig.Add(tier.id, tier);
    }
    // A fixed count, not taken from the rows, and set only once the tiers are all added.
    soldierRankMax = RankDefine::RANK_COUNT;
}

void SoldierEcoParser::ParseTrainingMaterials(const SoldierEcoInfoRoot& root,
                                              std::vector<Ref<TrainingMaterialItemConfig>>& trainingComponents)
{
    AddRange(trainingComponents, root.trainingMaterials);
}

} // namespace Halberd
