#pragma once

#include "game/data/campaigns/GatingConfig.h"

#include <span>

namespace Halberd {
class ItemsConfigModel;
class SoldierConfig;
class SoldierProgression;
class SoldiersConfigModel;
} // namespace Halberd

/// Tests soldiers against the rules by which a mission admits (hard rules) or favours (soft rules) them, and describes
/// those rules to the player.
namespace Halberd::GatingHelper {

/// From best to worst.
enum class GatingResultType
{
    FIT,
    COULD_FIT_AFTER_UPGRADE,
    COULD_FIT_AFTER_UNLOCK,
    CANNOT_FIT
};

GatingResultType SoldierMatchesGating(const SoldierProgression& soldierProgression, const GatingConfig& gating,
                                      const SoldierConfig& soldierConfig);

/// Rules of one parameter type are alternatives, and the worst of the parameter types counts. Only hard rules can
/// keep a soldier out, and only when they are the type asked for.
GatingResultType SoldierMatchesGating(const SoldierProgression& soldierProgression,
                                      std::span<const GatingConfig> gatings, const SoldierConfig& soldierConfig,
                                      GatingType typeFilter);

/// How many of the rules of that type the soldier fits.
int GetFitCount(const SoldierProgression& soldierProgression, std::span<const GatingConfig> gatings,
                const SoldierConfig& soldierConfig, GatingType typeEnumFilter);

/// True for a hard rule on who the soldier is, which no upgrade can meet.
bool IsHardGatingOnLayer(const GatingConfig& gating);

/// What the rule asks for, in upper case: "RANK 3". Empty for an unknown layer, family or soldier.
std::string GetGatingParamText(GatingParamType gatingParamType, uint32_t paramValue,
                               const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel);

/// The rule's heading, which for a rule that is not hard goes on to what it asks for.
std::string GetGatingParamTypeText(GatingType gatingType, GatingParamType gatingParamType, uint32_t gatingParamValue,
                                   const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel);
std::string GetGatingParamTypeText(const GatingConfig& gating, const SoldiersConfigModel& soldiersModel,
                                   const ItemsConfigModel& itemsModel);

std::string GetGatingIconPath(GatingParamType paramType, uint32_t paramValue, const SoldiersConfigModel& soldiersModel,
                              const ItemsConfigModel& itemsModel);

} // namespace Halberd::GatingHelper
