/*
 * Registers the threat tuning with its type description, each value under the same name as its
 * member. The names are plain strings, so renaming a member in C++ leaves the registered name as
 * it was.
 */
#include "game/data/threat/ThreatConfig.h"

#include "base/types/MathCodecs.h"

namespace Halberd {

void ThreatConfig::Describe(TypeBuilder<ThreatConfig>& type)
{
    type.Field("damageRollingDuration", &ThreatConfig::damageRollingDuration);
    type.Field("healRollingDuration", &ThreatConfig::healRollingDuration);
    type.Field("percentRequiredToSwitchTarget", &ThreatConfig::percentRequiredToSwitchTarget);
    type.Field("threatPerDistance", &ThreatConfig::threatPerDistance);
    type.Field("threatPerDamagePercent", &ThreatConfig::threatPerDamagePercent);
    type.Field("threatPerHealPercent", &ThreatConfig::threatPerHealPercent);
    type.Field("rawValues", &ThreatConfig::rawValues);
}

} // namespace Halberd
