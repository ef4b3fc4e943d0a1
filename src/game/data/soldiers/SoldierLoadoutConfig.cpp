/*
 * Turns loadout templates into instances for single soldiers, by merging ids and by copying.
 */
#include "game/data/soldiers/SoldierLoadoutConfig.h"

namespace Halberd {

int64_t SoldierLoadoutConfig::MergeSoldierLoadoutID(int64_t loadoutId, int soldierReferenceId)
{
    // Loadout 3 and soldier 5 give 12884901893. Without the unsigned cast, a negative reference
    // would spread its sign over the loadout's half.
    return (loadoutId << 32) | static_cast<uint32_t>(soldierReferenceId);
}

SoldierLoadoutConfig::SoldierLoadoutConfig(const SoldierLoadoutConfig& other)
    : Object(other),
      id(other.id),
      name(other.name),
      weaponTier(other.weaponTier),
      unlockables(other.unlockables),
      statIdToPercentage(other.statIdToPercentage)
{
    // The initializer list omits `soldierProgression`, so its default has already made a new
    // object. Copying the reference instead would let instances share one progression.
    const SoldierProgression& source = *other.soldierProgression;
    soldierProgression->soldierId = source.soldierId;
    soldierProgression->rank = source.rank;
    soldierProgression->soldierLevel = source.soldierLevel;
    soldierProgression->gearLevel = source.gearLevel;
    soldierProgression->selectedWeaponTier = source.selectedWeaponTier;
    soldierProgression->unlockables = unlockables;
}

} // namespace Halberd
