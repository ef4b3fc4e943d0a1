#pragma once

#include "engine/assets/Asset.h"
#include "engine/effects/MinMax.h"

namespace Halberd {

/// The effect templates of one weapon family's shots, by name. Each kind lives in a folder of its own.
struct WeaponFx
{
    static constexpr char MUZZLE_FLASH_FOLDER[] = "Fx/Weapons/MuzzleFlash/";
    static constexpr char BULLET_FOLDER[] = "Fx/Weapons/Bullet/";
    static constexpr char CHARACTER_IMPACT_FOLDER[] = "Fx/Weapons/CharacterImpact/";
    static constexpr char GROUND_IMPACT_FOLDER[] = "Fx/Weapons/GroundImpact/";
    static constexpr char REFLECTED_BULLET_FOLDER[] = "Fx/Weapons/ReflectedBullet/";

    static void Describe(TypeBuilder<WeaponFx>& type);

    std::string GetMuzzleFlashTemplatePath() const { return MUZZLE_FLASH_FOLDER + muzzleFlashTemplatePath; }
    std::string GetBulletTemplatePath() const { return BULLET_FOLDER + bulletTemplatePath; }
    std::string GetCharacterImpactTemplatePath() const { return CHARACTER_IMPACT_FOLDER + characterImpactTemplatePath; }
    std::string GetGroundImpactTemplatePath() const { return GROUND_IMPACT_FOLDER + groundImpactTemplatePath; }
    std::string GetReflectedBulletTemplatePath() const { return REFLECTED_BULLET_FOLDER + reflectedBulletTemplatePath; }

    std::string muzzleFlashTemplatePath;
    std::string bulletTemplatePath;
    std::string characterImpactTemplatePath;
    std::string groundImpactTemplatePath;
    std::string reflectedBulletTemplatePath;
};

/// How shots look: where bullets strike beside their target, and the effects of each weapon family. Distances are
/// metres, angles degrees, chances from 0 to 1; a range is drawn anew for every shot.
class WeaponFxConfig final : public Asset
{
    DECLARE_TYPE(WeaponFxConfig, Asset);

public:
    static constexpr char PATH[] = "Config/WeaponFxConfig";

    static void Describe(TypeBuilder<WeaponFxConfig>& type);

    /// The set of the family; any family without one of its own takes the SMG's.
    const WeaponFx& GetWeaponFx(uint32_t weaponFamilyId) const;

    MinMax<float> BasicShotYOffset;
    MinMax<float> BasicShotZOffset;
    float ReflectRandomMaxAngle = 0;
    float ReturnToSenderRandomMaxAngle = 0;
    float CoverHitChance = 0;

    /// Squared: a miss whose aim point lies nearer a cover may strike it.
    float CoverHitFurthestDistance = 0;
    float GroundHitChance = 0;

    /// How far before the cover's centre a bullet strikes it.
    float CoverSize = 0;
    MinMax<float> CoverImpactRandomYPosition;
    MinMax<float> CoverImpactRandomZPosition;
    MinMax<float> GroundImpactRandomXDistance;
    MinMax<float> GroundImpactRandomZDistance;
    MinMax<float> AirImpactHeight;
    float CoverOrGroundImpactRandomRotationMaxAngle = 0;

    WeaponFx SniperFx;
    WeaponFx SMGFx;
    WeaponFx SGFx;
    WeaponFx PistolFx;
    WeaponFx ARFx;
    WeaponFx LMGFx;
};

} // namespace Halberd
