/*
 * Checks that std::sort with no comparator puts threats in ascending ThreatValue, and that
 * CompareTo gives 0 for a threat against itself and 1 for a larger threat against a smaller one.
 */
#include "game/data/battle/AgentThreat.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Halberd {
namespace {

TEST(AgentThreatTest, SortedThreatsRiseFromTheLeastThreatening)
{
    std::vector<AgentThreat> threats{{nullptr, 0.5f}, {nullptr, 0.2f}, {nullptr, 0.9f}};
    std::sort(threats.begin(), threats.end());
    std::vector<float> values;
    for (const AgentThreat& threat : threats) {
        values.push_back(threat.ThreatValue);
    }
    EXPECT_THAT(values, testing::ElementsAre(0.2f, 0.5f, 0.9f));
    EXPECT_EQ(threats[0].CompareTo(threats[0]), 0);
    EXPECT_EQ(threats[2].CompareTo(threats[0]), 1);
}

} // namespace
} // namespace Halberd
