/*
 * Works out rank-ups and their costs, scores a team's bonuses and builds placeholder soldiers from
 * the configuration that callers pass in. The cost functions first ask for the next rank and then
 * use it as an index into the tier's cost lists. For bonuses, the soldiers that fit a bonus's
 * layer are counted, the count is turned into a tier, and one shared sort key decides the display
 * order, for whole lists and for single comparisons alike. No state is kept between calls.
 */
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/items/Price.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/animation/MorphologyHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/soldiers/WeaponConfigHelper.h"

#include <fmt/format.h>

namespace Halberd::SoldierConfigHelper {
namespace {

constexpr uint32_t DUMMY_TIER = 0xA376405B;
constexpr uint32_t DUMMY_ALIGNMENT = 0xE43087A7;
constexpr uint32_t DUMMY_FACTION = 0x2A91F109;
constexpr uint32_t DUMMY_EXPERTISE = 0x605F6856;
constexpr uint32_t DUMMY_OVERVIEWS[] = {0x1DD7F9B2, 0x36FAAA71, 0x2FE19B30, 0x60A00DF7, 0x79BB3CB6, 0x52966F75};
constexpr uint32_t DUMMY_WEAPONS[] = {0x1B4E17C0, 0x95C11023, 0x596B10BD, 0x53AE19A4};
constexpr int DUMMY_GEAR_LEVEL_COUNT = 4;

// An id that is listed twice counts twice. An unknown id is logged and skipped, so the rest of the
// team still counts.
int CountMatches(const SoldiersConfigModel& model, std::span<const uint32_t> soldierIds, uint32_t layerId)
{
    int count = 0;
    for (const uint32_t soldierId : soldierIds) {
        const Ref<SoldierConfig>* soldier = model.soldiersById.Find(soldierId);
        if (!soldier) {
            LiveLogger::LogError(fmt::format("Enable to find soldier {}", soldierId));
        } else if (SoldierLayerHelper::IsSoldierFittingLayer(soldier->Get(), layerId)) {
            ++count;
        }
    }
    return count;
}

// Tries the highest tier first and steps down to one that is reached. With thresholds 2, 4 and 6
// and five matches, an inclusive bonus fails 6, passes 4 and ends at tier 2 with 1 missing for the
// next.
TeamBonusResult Evaluate(const TeamBonusConfig& bonus, int matchCount)
{
    const auto isReached = [&](int threshold) {
        const bool isInclusive = bonus.logicType == TeamBonusLogicType::INCLUSIVE;
        // A threshold of 0 is never reached. Without this test, an inclusive bonus would activate
        // at such a tier with no match at all.
        return threshold > 0 && (isInclusive ? matchCount >= threshold : matchCount == threshold);
    };

    const std::array thresholds{bonus.t1Threshold, bonus.t2Threshold, bonus.t3Threshold};
    // Tiers count from 1 and 0 means none, so `tier - 1` is the index of the threshold being
    // tested and `tier` that of the one after it.
    int tier = Count(thresholds);
    while (tier > 0 && !isReached(At(thresholds, tier - 1))) {
        --tier;
    }
    return {
        .idCrc = bonus.idCrc,
        .matchCount = matchCount,
        .activatedThresholdIndex = tier,
        .missingForNextThreshold = HasIndex(thresholds, tier) ? At(thresholds, tier) - matchCount : 0,
    };
}

/// The larger is shown first.
auto DisplayKey(const TeamBonusResult& result)
{
    // Tuples compare from left to right: a bonus at tier 2 with three matches comes before one at
    // tier 1 with five. The id comes last, to settle ties in a fixed way.
    return std::tuple(result.activatedThresholdIndex, result.matchCount, result.missingForNextThreshold, result.idCrc);
}

Ref<AbilityConfig> CreateDummyAbility(uint32_t id, AbilityMode mode)
{
    const Ref<AbilityConfig> ability = New<AbilityConfig>();
    ability->abilityId = id;
    ability->mode = mode;
    ability->spritePath = PathHelper::PLAYER_ICON_PATH;
    return ability;
}

} // namespace

// Ranks are indices into the tier's token costs, so the last rank is one less than their count.
// With six costs, rank 4 gives 5 and rank 5 stays 5. Guild war reads the `own` pair of fields,
// other modes the plain pair.
int GetNextRank(const SoldiersConfigModel& model, const SoldierProgression& progression, GameMode mode)
{
    const TierConfig& tier = model.GetSoldierTier(progression.soldierId);
    const bool isGuildWar = mode == GameMode::GUILD_PVP;
    const bool isUnlocked = isGuildWar ? progression.ownUnlocked : progression.unlocked;
    if (!isUnlocked) {
        return tier.startRank;
    }

    const int rank = isGuildWar ? progression.ownRank : progression.rank;
    return rank < Count(tier.tokens) - 1 ? rank + 1 : rank;
}

// For a locked soldier this is the cost at the tier's start rank, and at the last rank it is that
// rank's cost again.
int GetNextRankTokenCost(const SoldiersConfigModel& model, const SoldierProgression& progression, GameMode mode)
{
    return At(model.GetSoldierTier(progression.soldierId).tokens, GetNextRank(model, progression, mode));
}

// The rank is capped by the length of the token list, not of the currency list, so the currency
// list needs an entry for each rank that the tokens allow.
Price GetNextRankCurrencyCost(const SoldiersConfigModel& model, const SoldierProgression& progression)
{
    const int rank = GetNextRank(model, progression, GameMode::CAMPAIGN);
    return Price(ItemType::SOFT_CURRENCY, At(model.GetSoldierTier(progression.soldierId).currency, rank));
}

// A guild rank of 0 means that none has been gained yet. The result has no upper limit, so it must
// be clamped before it is used as an index.
int GetGuildPvpNextRank(const SoldiersConfigModel& model, const SoldierProgression& progression)
{
    return progression.guildRank != 0 ? progression.guildRank + 1
                                      : model.GetSoldierTier(progression.soldierId).startRank;
}

int GetGuildPvpNextRankTokenCost(const SoldiersConfigModel& model, const SoldierProgression& progression)
{
    const std::vector<int>& tokens = model.GetSoldierTier(progression.soldierId).tokens;
    // With an empty list the upper bound below would be -1, under the lower bound of 0, which
    // `std::clamp` does not allow.
    if (tokens.empty()) {
        return -1;
    }
    // With five costs, guild rank 4 gives a next rank of 5, which is brought back to index 4.
    return At(tokens, std::clamp(GetGuildPvpNextRank(model, progression), 0, Count(tokens) - 1));
}

std::vector<TeamBonusResult> GetTeamBonusResults(const SoldiersConfigModel& model, std::span<const uint32_t> soldierIds,
                                                 bool activatedBonusesOnly)
{
    std::vector<TeamBonusResult> results;
    for (const auto& [id, bonus] : model.teamBonusesById) {
        const TeamBonusResult result = Evaluate(*bonus, CountMatches(model, soldierIds, bonus->layerIdCrc));
        if (result.matchCount > 0 && (result.activatedThresholdIndex > 0 || !activatedBonusesOnly)) {
            results.push_back(result);
        }
    }
    StableSortByDescending(results, DisplayKey);
    return results;
}

// Uses the same key as the sorted list, with the sign turned round because the larger key goes
// first: tier 2 against tier 1 gives -1.
int CompareTeamBonuses(const TeamBonusResult& a, const TeamBonusResult& b)
{
    if (DisplayKey(a) == DisplayKey(b)) {
        return 0;
    }
    return DisplayKey(a) > DisplayKey(b) ? -1 : 1;
}

// When several bonuses match, the first in the map's order is returned.
Ref<TeamBonusConfig> GetTeamBonusConfig(const SoldierConfig& soldier, const SoldiersConfigModel& model,
                                        TeamBonusType type)
{
    for (const auto& [id, bonus] : model.teamBonusesById) {
        if (BonusMatchesType(*bonus, soldier, type)) {
            return bonus;
        }
    }
    LiveLogger::LogError(
        fmt::format("Could not find {} Formation Bonus for {}", EnumName(type), soldier.FullNameSystem()));
    return nullptr;
}

// A trait bonus is matched on the soldier's expertise.
bool BonusMatchesType(const TeamBonusConfig& bonus, const SoldierConfig& soldier, TeamBonusType type)
{
    switch (type) {
    case TeamBonusType::FACTION:
        return soldier.factionId == bonus.layerIdCrc;
    case TeamBonusType::TRAIT:
        return soldier.expertiseId == bonus.layerIdCrc;
    }
    return false;
}

// Must agree with the ids that GetDummyConfig hands out, which run from 1 to the number of
// morphologies. Id 0 passes as well.
bool IsDummyConfig(uint32_t soldierId)
{
    return soldierId <= MorphologyHelper::MORPHOLOGIES.size();
}

Ref<SoldierConfig> GetDummyConfig(int morphologyIndex)
{
    const Ref<SoldierConfig> dummy = New<SoldierConfig>();
    dummy->morphology = At(MorphologyHelper::MORPHOLOGIES, morphologyIndex);
    // Counting from 1 keeps the id within the range that IsDummyConfig accepts: the first
    // morphology has index 0 and id 1.
    dummy->id = static_cast<uint32_t>(morphologyIndex + 1);
    dummy->referenceId = DUMMY_NAME;
    dummy->SetSystemNames(dummy->morphology, DUMMY_NAME);
    dummy->tierId = DUMMY_TIER;
    dummy->alignmentId = DUMMY_ALIGNMENT;
    dummy->factionId = DUMMY_FACTION;
    dummy->expertiseId = DUMMY_EXPERTISE;
    dummy->roleId = SoldierLayerHelper::ROLE_DPS;
    dummy->genderId = GENDER_M;
    dummy->subRoleId = SoldierLayerHelper::SUBROLE_POINTMAN;
    dummy->weaponFamily = WeaponFamily::AR;
    dummy->weaponFamilyId = WeaponConfigHelper::AR_ID;
    dummy->portrait = "UI/SoldierIcons/BigPortrait/SPortraitLargePlaceholder";
    dummy->nationFlag = "UI/FlagIcons/FlagIconFrance";
    dummy->abilityConfigs = {CreateDummyAbility(0, AbilityMode::ACTIVE), CreateDummyAbility(1, AbilityMode::PASSIVE)};

    for (const uint32_t overviewId : DUMMY_OVERVIEWS) {
        dummy->overviewValues.Add(overviewId, 1);
    }
    for (int gearLevel = 0; gearLevel < DUMMY_GEAR_LEVEL_COUNT; ++gearLevel) {
        dummy->soldierGearLevelToSoldierGearSlotConfig.Add(gearLevel, {GearSlotConfig()});
    }
    for (const uint32_t weaponId : DUMMY_WEAPONS) {
        // GetDummyConfig makes a new weapon on each call, so every entry can be given its own id
        // without changing the others.
        dummy->idToWeapons.Add(weaponId, WeaponConfigHelper::GetDummyConfig())->weaponId = weaponId;
    }
    return dummy;
}

std::string GetGruntPath(std::string_view environment, uint32_t factionId, std::string path)
{
    if (factionId == GRUNT_FACTION) {
        const size_t lastSlash = path.rfind('/');
        // Without a slash the whole path is the file name, and the environment goes at its start.
        // No separator is added: "Desert_" turns "a/grunt" into "a/Desert_grunt".
        path.insert(lastSlash == std::string::npos ? 0 : lastSlash + 1, environment);
    }
    return path;
}

} // namespace Halberd::SoldierConfigHelper
