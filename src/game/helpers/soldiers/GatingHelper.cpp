/*
 * Judges a soldier against gating rules and turns those rules into texts and icon paths. Rules
 * come in two kinds: minimums, such as rank or level, which compare numbers, and identities, such
 * as faction or role, which compare an id from the soldier's configuration. FindIdentity tells the
 * two apart for matching, for layer look-ups and for IsHardGatingOnLayer alike. The overload for a
 * list of rules judges them one at a time with the single-rule overload, keeps one outcome per
 * parameter type and returns the worst outcome that came from a hard rule.
 */
#include "game/helpers/soldiers/GatingHelper.h"

#include "base/text/Unicode.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd::GatingHelper {
namespace {

using enum GatingParamType;
using enum GatingResultType;

/// The member of a soldier's configuration that a rule on identity compares; null for any other rule.
uint32_t SoldierConfig::* FindIdentity(GatingParamType paramType)
{
    // A parameter type added here becomes an identity everywhere at once: it is matched by id, may
    // name a layer and counts in IsHardGatingOnLayer. One left out falls to null.
    switch (paramType) {
    case EXPERTISE:
        return &SoldierConfig::expertiseId;
    case FACTION:
        return &SoldierConfig::factionId;
    case WEAPON:
        return &SoldierConfig::weaponFamilyId;
    case ALIGNMENT:
        return &SoldierConfig::alignmentId;
    case ROLE:
        return &SoldierConfig::roleId;
    case GENDER:
        return &SoldierConfig::genderId;
    case SUBROLE:
        return &SoldierConfig::subRoleId;
    case SOLDIER:
        return &SoldierConfig::id;
    default:
        return nullptr;
    }
}

GatingResultType MatchMinimum(int value, uint32_t minimum)
{
    // std::cmp_greater_equal compares by value across signed and unsigned. With a plain >= a value
    // of -1 would turn into 4294967295 and meet any minimum. Rank 3 fits a minimum of 3, while
    // rank 2 could fit after an upgrade.
    return std::cmp_greater_equal(value, minimum) ? FIT : COULD_FIT_AFTER_UPGRADE;
}

const SoldierLayerConfig* FindLayer(GatingParamType paramType, uint32_t layerId, const SoldiersConfigModel& model)
{
    // The value is a layer id only for identity rules. Checking the type first keeps a number of
    // another kind from finding a layer by chance.
    return FindIdentity(paramType) ? model.layersById.Find(layerId) : nullptr;
}

std::string DescribeParam(GatingParamType paramType, uint32_t value, const SoldiersConfigModel& soldiersModel,
                          const ItemsConfigModel& itemsModel)
{
    switch (paramType) {
    case RANK:
        return "SOLDIER_RANK"_key.Replace(LocalizationHelper::SOLDIER_RANK, std::to_string(value));
    case LEVEL:
        return "SOLDIER_LEVEL"_key.Replace(LocalizationHelper::SOLDIER_LEVEL, std::to_string(value));
    case GEAR_MOD_LEVEL:
        return "SOLDIER_GEAR_GRADE"_key.Replace(LocalizationHelper::SOLDIER_GEAR_GRADE,
                                                StringFormatHelper::ToRoman(static_cast<int>(value)));
    case COUNT:
        return "GATING_COUNT_CONDITION"_key.Replace(LocalizationHelper::GATING_COUNT_CONDITION, std::to_string(value));
    // Weapon families and soldiers are identities too, but their names come from their own
    // configurations, so they must be caught before the default case looks for a layer.
    case WEAPON: {
        const WeaponFamilyConfig* family = itemsModel.weaponFamiliesById.Find(value);
        return family ? Localization::Get(family->name) : "";
    }
    case SOLDIER: {
        const Ref<SoldierConfig> soldier = soldiersModel.soldiersById.GetOr(value, nullptr);
        return soldier ? soldier->FullNameSystem() : "";
    }
    default: {
        const SoldierLayerConfig* layer = FindLayer(paramType, value, soldiersModel);
        return layer ? Localization::Get(layer->name) : "";
    }
    }
}

} // namespace

GatingResultType SoldierMatchesGating(const SoldierProgression& soldierProgression, const GatingConfig& gating,
                                      const SoldierConfig& soldierConfig)
{
    // The minimum rules return without looking at whether the soldier is unlocked; only identity
    // rules report COULD_FIT_AFTER_UNLOCK.
    switch (gating.paramType) {
    case RANK:
        return MatchMinimum(soldierProgression.rank, gating.paramValue);
    case LEVEL:
        return MatchMinimum(soldierProgression.soldierLevel, gating.paramValue);
    case GEAR_MOD_LEVEL:
        return MatchMinimum(soldierProgression.gearLevel, gating.paramValue);
    // A count is not tested against the single soldier, so it never rejects one here.
    case COUNT:
        return FIT;
    default:
        break;
    }

    const auto identity = FindIdentity(gating.paramType);
    // A type with no identity, such as NONE, gets the id 0 and therefore matches only a rule whose
    // value is 0.
    const uint32_t ownId = identity ? soldierConfig.*identity : 0;
    // A wrong identity is settled before the unlock check, because unlocking the soldier would not
    // change it.
    if (ownId != gating.paramValue) {
        return CANNOT_FIT;
    }
    return soldierProgression.unlocked ? FIT : COULD_FIT_AFTER_UNLOCK;
}

GatingResultType SoldierMatchesGating(const SoldierProgression& soldierProgression,
                                      std::span<const GatingConfig> gatings, const SoldierConfig& soldierConfig,
                                      GatingType typeFilter)
{
    // The rule's type is kept with its result, since the last loop counts a result only if the
    // rule that gave it is hard.
    struct Outcome
    {
        GatingType ruleType;
        GatingResultType result;
    };

    OrderedMap<GatingParamType, Outcome> bestByParamType;
    for (const GatingConfig& gating : gatings) {
        if (gating.type != typeFilter && gating.type != GatingType::NONE) {
            continue;
        }

        const GatingResultType result = SoldierMatchesGating(soldierProgression, gating, soldierConfig);
        const Outcome* best = bestByParamType.Find(gating.paramType);
        // Among alternatives a fit replaces whatever is stored, and a possible fit replaces
        // anything but a fit. For a locked soldier of faction 20 and rules for factions 10 and 20,
        // CANNOT_FIT is stored first and COULD_FIT_AFTER_UNLOCK replaces it; in the opposite order
        // the later CANNOT_FIT is ignored.
        if (!best || result == FIT || (result != CANNOT_FIT && best->result != FIT)) {
            bestByParamType.Set(gating.paramType, {gating.type, result});
        }
    }

    GatingResultType worst = FIT;
    for (const auto& [paramType, best] : bestByParamType) {
        if (best.ruleType == GatingType::HARD) {
            // std::max finds the worst because the results are declared from best to worst.
            // COULD_FIT_AFTER_UPGRADE on rank and CANNOT_FIT on role give CANNOT_FIT. With no
            // rules, or with a filter other than HARD, the starting value FIT is returned.
            worst = std::max(worst, best.result);
        }
    }
    return worst;
}

int GetFitCount(const SoldierProgression& soldierProgression, std::span<const GatingConfig> gatings,
                const SoldierConfig& soldierConfig, GatingType typeEnumFilter)
{
    const auto fits = [&](const GatingConfig& gating) {
        // Rules count one by one here, not as alternatives, so two fitting rules of the same
        // parameter type add 2.
        return gating.type == typeEnumFilter && SoldierMatchesGating(soldierProgression, gating, soldierConfig) == FIT;
    };
    return static_cast<int>(std::ranges::count_if(gatings, fits));
}

bool IsHardGatingOnLayer(const GatingConfig& gating)
{
    return gating.type == GatingType::HARD && FindIdentity(gating.paramType);
}

std::string GetGatingParamText(GatingParamType gatingParamType, uint32_t paramValue,
                               const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel)
{
    // Upper case is applied after the value is filled in, so it covers names from the
    // configuration as well as the localized words.
    return Unicode::ToUpper(DescribeParam(gatingParamType, paramValue, soldiersModel, itemsModel));
}

std::string GetGatingParamTypeText(GatingType gatingType, GatingParamType gatingParamType, uint32_t gatingParamValue,
                                   const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel)
{
    if (gatingParamType == NONE) {
        return "LEADER_PASSIVE_ALL_ALLIES"_key;
    }

    // The key ends in the enumerator's number, so renumbering GatingParamType would make rules
    // show each other's headings.
    const std::string key = LocalizationHelper::GATING_TYPE_NAME + std::to_string(static_cast<int>(gatingParamType));
    const std::string heading = Localization::Get(key, true);
    if (gatingType == GatingType::HARD) {
        return heading;
    }
    return LocalizationHelper::WithLabel(
        heading, GetGatingParamText(gatingParamType, gatingParamValue, soldiersModel, itemsModel));
}

std::string GetGatingParamTypeText(const GatingConfig& gating, const SoldiersConfigModel& soldiersModel,
                                   const ItemsConfigModel& itemsModel)
{
    return GetGatingParamTypeText(gating.type, gating.paramType, gating.paramValue, soldiersModel, itemsModel);
}

std::string GetGatingIconPath(GatingParamType paramType, uint32_t paramValue, const SoldiersConfigModel& soldiersModel,
                              const ItemsConfigModel& itemsModel)
{
    switch (paramType) {
    case RANK:
    case COUNT:
    case SOLDIER:
        return "UI/GatingIcons/GatingIconRank";
    case LEVEL:
        return "UI/GatingIcons/GatingIconLevel";
    case GEAR_MOD_LEVEL:
        return "UI/GatingIcons/GatingIconGearRank";
    // Weapon families and layers bring their own icons from the configuration; an id that is not
    // found gives an empty path.
    case WEAPON: {
        const WeaponFamilyConfig* family = itemsModel.weaponFamiliesById.Find(paramValue);
        return family ? family->iconPath : "";
    }
    default: {
        const SoldierLayerConfig* layer = FindLayer(paramType, paramValue, soldiersModel);
        return layer ? layer->icon : "";
    }
    }
}

} // namespace Halberd::GatingHelper
