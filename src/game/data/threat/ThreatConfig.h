#pragma once

#include "base/math/Curve.h"
#include "engine/assets/Asset.h"

namespace Halberd {

/// The tuning of how soldiers judge the threat of their enemies.
class ThreatConfig final : public Asset
{
    DECLARE_TYPE(ThreatConfig, Asset);

public:
    static void Describe(TypeBuilder<ThreatConfig>& type);

    /// Seconds for which damage and healing count.
    float damageRollingDuration = 5;
    float healRollingDuration = 5;

    /// By how much a threat must exceed that of the current target.
    float percentRequiredToSwitchTarget = 0;

    Curve threatPerDistance = Curve::Linear(0, 0, 100, 1);
    Curve threatPerDamagePercent = Curve::Linear(0, 0, 100, 1);
    Curve threatPerHealPercent = Curve::Linear(0, 0, 100, 1);

    /// The curves take amounts instead of percentages.
    bool rawValues = false;
};

} // namespace Halberd
