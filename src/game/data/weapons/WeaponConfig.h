#pragma once

#include "game/data/items/ADynamicConfig.h"
#include "game/data/weapons/WeaponEnums.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/data/weapons/WeaponFireType.h"

namespace Halberd {

/// The firing numbers of one weapon as one soldier carries it. Durations are seconds.
class WeaponConfig final : public ADynamicConfig
{
    DECLARE_TYPE(WeaponConfig, ADynamicConfig);

public:
    uint32_t weaponId = 0;
    uint32_t weaponFamilyId = 0;
    uint32_t fireTypeId = 0;

    /// A factor of the soldier's damage stat, for a whole magazine.
    float damage = 0;
    float accuracy = 1;
    float armorPenetration = 0;
    float criticalChance = 0;
    float criticalPower = 0;
    int criticalBulletsCount = 0;

    int magazineSize = 0;
    float reloadDuration = 0;

    /// Bullets per burst, 0 for no bursts, and the pause between two.
    int bulletLimit = 0;
    float breakDuration = 0;

    float shootPerSecond = 0;

    /// The time between two shots.
    float fireTick = 0;

    /// The rate at which the family's animation fires, and the speed at which this weapon plays it. Set at start-up.
    float familyShootingRate = 0;
    float shootingRate = 1;

    bool canMoveWhileShoot = true;
    std::string templatePath;
    std::string templateLowPath;

    static WeaponRange ComputeRange(float maxRange);

    WeaponFamily Family() const { return static_cast<WeaponFamily>(weaponFamilyId); }
    WeaponFireType FireType() const { return static_cast<WeaponFireType>(fireTypeId); }

    /// The longest shot, in metres.
    float maxRange = 0;
    WeaponRange Range() const { return ComputeRange(maxRange); }

    /// The template's file name, without folder and extension.
    std::string ModelName() const;

    void AssignToBundle(bool isPrimary) override;
};

} // namespace Halberd
