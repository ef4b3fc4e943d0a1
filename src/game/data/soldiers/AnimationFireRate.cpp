/*
 * Derives a weapon's firing timing from constants kept in the configuration. A table maps each
 * weapon family to four constant ids, one for each fire type, and the lookup turns the chosen id
 * into a rate. SetShootingRates then stores that rate on each weapon of a soldier, with the timing
 * worked out from it.
 */
#include "game/data/soldiers/AnimationFireRate.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;

// Holds ids of constants, not rates; the values are read from the configuration at each lookup.
struct RateConstants
{
    WeaponFamily family;
    uint32_t automatic;
    uint32_t manual;
    uint32_t semi;
    uint32_t burst;
};

// The timing of the SMGs is tuned against their burst animation.
constexpr RateConstants RATES[] = {
    {WeaponFamily::LMG, SHOOTING_RATE_LMG_FULLAUTO, SHOOTING_RATE_LMG_MANUAL, SHOOTING_RATE_LMG_SEMIAUTO,
     SHOOTING_RATE_LMG_BURST},
    {WeaponFamily::SNP, SHOOTING_RATE_SNIPER_FULLAUTO, SHOOTING_RATE_SNIPER_MANUAL, SHOOTING_RATE_SNIPER_SEMIAUTO,
     SHOOTING_RATE_SNIPER_BURST},
    {WeaponFamily::GUN, SHOOTING_RATE_GUN_FULLAUTO, SHOOTING_RATE_GUN_MANUAL, SHOOTING_RATE_GUN_SEMIAUTO,
     SHOOTING_RATE_GUN_BURST},
    {WeaponFamily::SG, SHOOTING_RATE_SG_FULLAUTO, SHOOTING_RATE_SG_MANUAL, SHOOTING_RATE_SG_SEMIAUTO,
     SHOOTING_RATE_SG_BURST},
    {WeaponFamily::AR, SHOOTING_RATE_AR_FULLAUTO, SHOOTING_RATE_AR_MANUAL, SHOOTING_RATE_AR_SEMIAUTO,
     SHOOTING_RATE_AR_BURST},
    {WeaponFamily::SMG, SHOOTING_RATE_SMG_BURST, SHOOTING_RATE_SMG_MANUAL, SHOOTING_RATE_SMG_BURST,
     SHOOTING_RATE_SMG_BURST},
};

} // namespace

float GetAnimationFireRate(const WeaponConfig& weapon, const ConstantsConfigModel& constants)
{
    const auto* rates = std::ranges::find(RATES, weapon.Family(), &RateConstants::family);
    if (rates == std::end(RATES)) {
        LiveLogger::LogWarning(
            fmt::format("Unknow weapon familiy id {0} for {1}", weapon.weaponFamilyId, weapon.weaponId));
        return 1;
    }
    // The table's row decides what a fire type means: an SMG on AUTO or SEMI reads its burst
    // constant, while an LMG on AUTO reads its own full-auto one.
    switch (weapon.FireType()) {
    case WeaponFireType::AUTO:
        return constants.constantsById.At(rates->automatic);
    case WeaponFireType::MANUAL:
        return constants.constantsById.At(rates->manual);
    case WeaponFireType::SEMI:
        return constants.constantsById.At(rates->semi);
    case WeaponFireType::BURST:
        return constants.constantsById.At(rates->burst);
    }
    return 1;
}

void SetShootingRates(SoldierConfig& soldier, const ConstantsConfigModel& constants)
{
    for (const auto& [weaponId, weapon] : soldier.idToWeapons) {
        weapon->familyShootingRate = GetAnimationFireRate(*weapon, constants);
        // Needs the rate set just above. With an animation rate of 10 and a shootPerSecond of 5
        // this gives 1 / (10 / 5) = 0.5. Neither input is overwritten here, so a second run gives
        // the same result.
        weapon->shootingRate = 1 / (weapon->familyShootingRate / weapon->shootPerSecond);
    }
}

} // namespace Halberd
