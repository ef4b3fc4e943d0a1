/*
 * Binds seven float settings to the names under which the asset's data is read. Each setting
 * starts at 1.
 */
#pragma once

#include "engine/assets/Asset.h"

namespace Halberd {

/// The tuning of the burst and hold gestures. Times are seconds.
class InputConfig final : public Asset
{
    DECLARE_TYPE(InputConfig, Asset);

public:
    // The strings are the keys of the stored data. A member can be renamed freely, but a changed
    // string no longer matches data saved under the old one.
    static void Describe(TypeBuilder<InputConfig>& type)
    {
        type.Field("burstDuration", &Self::burstDuration);
        type.Field("burstCooldown", &Self::burstCooldown);
        type.Field("burstSpeed", &Self::burstSpeed);
        type.Field("burstFinalModifier", &Self::burstFinalModifier);
        type.Field("holdDuration", &Self::holdDuration);
        type.Field("holdCooldown", &Self::holdCooldown);
        type.Field("holdCoverResistance", &Self::holdCoverResistance);
    }

    float burstDuration = 1;
    float burstCooldown = 1;
    float burstSpeed = 1;
    float burstFinalModifier = 1;
    float holdDuration = 1;
    float holdCooldown = 1;
    float holdCoverResistance = 1;
};

} // namespace Halberd
