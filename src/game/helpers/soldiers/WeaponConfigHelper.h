#pragma once

#include "base/math/Curve.h"
#include "game/data/weapons/WeaponConfig.h"

#include <array>

namespace Halberd::WeaponConfigHelper {

inline constexpr auto SNIPER_ID = static_cast<uint32_t>(WeaponFamily::SNP);
inline constexpr auto SMG_ID = static_cast<uint32_t>(WeaponFamily::SMG);
inline constexpr auto SG_ID = static_cast<uint32_t>(WeaponFamily::SG);
inline constexpr auto PISTOL_ID = static_cast<uint32_t>(WeaponFamily::GUN);
inline constexpr auto AR_ID = static_cast<uint32_t>(WeaponFamily::AR);
inline constexpr auto LMG_ID = static_cast<uint32_t>(WeaponFamily::LMG);

inline constexpr auto AUTO_ID = static_cast<uint32_t>(WeaponFireType::AUTO);
inline constexpr auto SEMI_ID = static_cast<uint32_t>(WeaponFireType::SEMI);
inline constexpr auto BURST_ID = static_cast<uint32_t>(WeaponFireType::BURST);
inline constexpr auto MANUAL_ID = static_cast<uint32_t>(WeaponFireType::MANUAL);

/// A curve over distance: its value at 0, a distance and the value there, the distance at which it reaches 1, and its
/// value at the maximum range.
using CurvePoints = std::array<float, 5>;

/// The weapon of the dummy soldiers.
Ref<WeaponConfig> GetDummyConfig();

Curve GetDistanceAnimationCurve(const CurvePoints& points, float maxRange);

/// For look-ups by squared distance.
Curve GetSqrtDistanceAnimationCurve(const CurvePoints& points, float maxRange);

/// The values and distances of the curve's first three keys.
CurvePoints GetAnimationCurvePoints(const Curve& curve);

} // namespace Halberd::WeaponConfigHelper
