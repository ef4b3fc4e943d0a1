/*
 * Splits the one large table of constants into small tables, one per game module. Fill
 * constantsById first, then call FillLists. The small tables hold copies, so a later change to
 * constantsById reaches them only when FillLists runs again.
 */
#include "game/data/constants/ConstantsConfigModel.h"

#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// Seconds.
constexpr float DEFAULT_AUTO_CAST_DELAY = 2;

} // namespace

void ConstantsConfigModel::FillLists()
{
    using enum ConstantsIdHelper::Id;
    CopyConstants(healthModuleById, {ARMOR_EFFECT_SCALER, AP_MOD_RIGHT, AP_MOD_LEFT, MAX_ARMOR, SKILL_ARMOR_MAX,
                                     RESISTENCE_EFFECT_SCALER, PLAYER_MAX_LEVEL});
    CopyConstants(shieldModuleById, {SHIELD_DURATION});
    CopyConstants(abilityModuleById,
                  {ABILITY_CHANNEL_VALUE, ABILITY_START_CHARGE_PERCENT, ABILITY_TRANSITION_PERCENT_IF_USED,
                   ABILITY_TRANSITION_PERCENT_IF_CHANNELED, ABILITY_TRANSITION_VIGOR_DEBUFF});
    // The one constant here that may be absent: without it the table gets 2 seconds and FillLists
    // goes on, where any other missing id would end it.
    CopyConstantOr(abilityModuleById, ABILITY_CAST_AUTO_MODE_DELAY_DURATION, DEFAULT_AUTO_CAST_DELAY);
    CopyConstants(orderModuleById, {ORDER_SPLASH_DURATION});
}

void ConstantsConfigModel::CopyConstants(Table& table, std::initializer_list<uint32_t> ids) const
{
    for (const uint32_t id : ids) {
        // At throws for an unknown id, and the ids before it in the list have then already been
        // copied.
        table.Set(id, constantsById.At(id));
    }
}

void ConstantsConfigModel::CopyConstantOr(Table& table, uint32_t id, float fallback) const
{
    if (!constantsById.Contains(id)) {
        LiveLogger::LogError(
            fmt::format("Missing constant {0} in constants config. Contact GD or Update bundles.", id));
    }
    // Runs after the error is logged as well, so the table has an entry for this id either way.
    table.Set(id, constantsById.GetOr(id, fallback));
}

void ConstantsConfigModel::Reset()
{
    constantsById.Clear();
    healthModuleById.Clear();
    shieldModuleById.Clear();
    abilityModuleById.Clear();
    orderModuleById.Clear();
    abilityCinematicMissionIdsBySoldierId.Clear();
}

} // namespace Halberd
