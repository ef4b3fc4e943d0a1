#pragma once

#include "ai/runtime/agents/Agent.h"
#include "game/data/effects/Buff.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

/// What one soldier's weapon and health went through in a fight, with the time of each.
struct DuelLog
{
    /// Follows the soldier's weapon and health from now on; `now` gives the time of each event.
    void Record(Quillon::Agent& soldier, std::function<float()> now);

    std::vector<float> shotTimes;
    /// 1 for each shot that missed, 0 for a hit.
    std::vector<int> shotsMissed;
    std::vector<bool> shotsCritical;
    std::vector<float> reloadTimes;
    std::vector<float> healthAfterHits;
    /// "1.24 Kowal shot 3", "1.32 Kowal BREAKING", "1.36 Kowal health 644.902"...
    std::vector<std::string> lines;

private:
    /// A miss is told before its shot.
    bool _isMissing = false;
};

/// Every hit on target and no critical, so that a fight can be worked out by hand.
std::vector<Base::Ref<Halberd::Buff>> SureShots();

} // namespace Testing
