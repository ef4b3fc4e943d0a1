#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

namespace Halberd {

/// What the last answers have given, for the result and store screens. Each map holds quantities by item.
class RewardModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(RewardModel, Object);

public:
    void Reset() override {}
    void Destroy() override {}

    OrderedMap<uint32_t, int> battleRewards;

    /// The rewards of level-ups: those of the last answer, and their sum.
    OrderedMap<uint32_t, int> playerRewards;
    OrderedMap<uint32_t, int> playerRewardsTotal;

    OrderedMap<uint32_t, int> campaignRewards;
    OrderedMap<uint32_t, int> storeGains;
};

} // namespace Halberd
