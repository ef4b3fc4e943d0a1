/*
 * Lists the fields of the shot effect settings under their names and picks the effect set that
 * belongs to a weapon family. The names are literals of their own, so renaming a member leaves the
 * name in its Describe unchanged, and a new field needs a line there as well. GetWeaponFx is the
 * one lookup: it turns a raw family id into one of the six sets held in the config.
 */
#include "game/battle/fx/WeaponFxConfig.h"

#include "game/data/weapons/WeaponFamily.h"

namespace Halberd {

void WeaponFx::Describe(TypeBuilder<WeaponFx>& type)
{
    type.Field("muzzleFlashTemplatePath", &WeaponFx::muzzleFlashTemplatePath);
    type.Field("bulletTemplatePath", &WeaponFx::bulletTemplatePath);
    type.Field("characterImpactTemplatePath", &WeaponFx::characterImpactTemplatePath);
    type.Field("groundImpactTemplatePath", &WeaponFx::groundImpactTemplatePath);
    type.Field("reflectedBulletTemplatePath", &WeaponFx::reflectedBulletTemplatePath);
}

void WeaponFxConfig::Describe(TypeBuilder<WeaponFxConfig>& type)
{
    type.Field("BasicShotYOffset", &WeaponFxConfig::BasicShotYOffset);
    type.Field("BasicShotZOffset", &WeaponFxConfig::BasicShotZOffset);
    type.Field("ReflectRandomMaxAngle", &WeaponFxConfig::ReflectRandomMaxAngle);
    type.Field("ReturnToSenderRandomMaxAngle", &WeaponFxConfig::ReturnToSenderRandomMaxAngle);
    type.Field("CoverHitChance", &WeaponFxConfig::CoverHitChance);
    type.Field("CoverHitFurthestDistance", &WeaponFxConfig::CoverHitFurthestDistance);
    type.Field("GroundHitChance", &WeaponFxConfig::GroundHitChance);
    type.Field("CoverSize", &WeaponFxConfig::CoverSize);
    type.Field("CoverImpactRandomYPosition", &WeaponFxConfig::CoverImpactRandomYPosition);
    type.Field("CoverImpactRandomZPosition", &WeaponFxConfig::CoverImpactRandomZPosition);
    type.Field("GroundImpactRandomXDistance", &WeaponFxConfig::GroundImpactRandomXDistance);
    type.Field("GroundImpactRandomZDistance", &WeaponFxConfig::GroundImpactRandomZDistance);
    type.Field("AirImpactHeight", &WeaponFxConfig::AirImpactHeight);
    type.Field("CoverOrGroundImpactRandomRotationMaxAngle", &WeaponFxConfig::CoverOrGroundImpactRandomRotationMaxAngle);
    type.Field("SniperFx", &WeaponFxConfig::SniperFx);
    type.Field("SMGFx", &WeaponFxConfig::SMGFx);
    type.Field("SGFx", &WeaponFxConfig::SGFx);
    type.Field("PistolFx", &WeaponFxConfig::PistolFx);
    type.Field("ARFx", &WeaponFxConfig::ARFx);
    type.Field("LMGFx", &WeaponFxConfig::LMGFx);
}

// The result refers to a member of this config and is no copy, so it is valid only as long as the
// config lives. Two sets are named unlike their families: SNP takes SniperFx and GUN takes
// PistolFx.
const WeaponFx& WeaponFxConfig::GetWeaponFx(uint32_t weaponFamilyId) const
{
    switch (static_cast<WeaponFamily>(weaponFamilyId)) {
    case WeaponFamily::LMG:
        return LMGFx;
    case WeaponFamily::SNP:
        return SniperFx;
    case WeaponFamily::GUN:
        return PistolFx;
    case WeaponFamily::SG:
        return SGFx;
    case WeaponFamily::AR:
        return ARFx;
    // The SMG family lands here too, as does an id that matches no family, since the cast above
    // does not check the number.
    default:
        return SMGFx;
    }
}

} // namespace Halberd
