/*
 * Builds the dummy weapon and converts between five-number curve descriptions and curves over
 * distance.
 */
#include "game/helpers/soldiers/WeaponConfigHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::WeaponConfigHelper {

Ref<WeaponConfig> GetDummyConfig()
{
    const Ref<WeaponConfig> weapon = New<WeaponConfig>();
    weapon->weaponFamilyId = AR_ID;
    weapon->fireTypeId = AUTO_ID;
    weapon->maxRange = 22;
    weapon->shootPerSecond = 2.85f;
    weapon->accuracy = 0.78f;
    weapon->bulletLimit = 3;
    weapon->reloadDuration = 3.2f;
    weapon->breakDuration = 0.75f;
    weapon->magazineSize = 18;
    weapon->templatePath = "Templates/Weapons/AK47/AK47";
    weapon->templateLowPath = "Templates/Weapons/AK47/AK47_Low";
    return weapon;
}

// Five numbers and the range make four keys, because the third key's value is fixed at 1.
Curve GetDistanceAnimationCurve(const CurvePoints& points, float maxRange)
{
    return Curve({{0, points[0]}, {points[1], points[2]}, {points[3], 1}, {maxRange, points[4]}});
}

Curve GetSqrtDistanceAnimationCurve(const CurvePoints& points, float maxRange)
{
    CurvePoints squared = points;
    // Distances and values are both squared, and entry 0 is kept. Points {0, 5, 0.5, 10, 0.8} with
    // range 20 give the keys (0, 0), (25, 0.25), (100, 1) and (400, 0.64).
    for (size_t index = 1; index < squared.size(); ++index) {
        squared[index] *= squared[index];
    }
    return GetDistanceAnimationCurve(squared, maxRange * maxRange);
}

// The curve must have at least three keys.
CurvePoints GetAnimationCurvePoints(const Curve& curve)
{
    const std::vector<Keyframe>& keys = curve.Keys();
    return {At(keys, 0).value, At(keys, 1).time, At(keys, 1).value, At(keys, 2).time, At(keys, 2).value};
}

} // namespace Halberd::WeaponConfigHelper
