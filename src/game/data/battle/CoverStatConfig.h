#pragma once

#include "engine/assets/Asset.h"

namespace Halberd {

/// How much a cover shields the soldier behind it.
class CoverStatConfig final : public Asset
{
    DECLARE_TYPE(CoverStatConfig, Asset);

public:
    static void Describe(TypeBuilder<CoverStatConfig>& type)
    {
        type.Field("coverResistanceBonus", &Self::coverResistanceBonus);
    }

    /// The share of damage that the cover takes off, 0..1.
    float coverResistanceBonus = 0.3f;
};

} // namespace Halberd
