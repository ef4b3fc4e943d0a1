/*
 * Checks that an agent set keeps its list apart from the filtered view of it, can be walked
 * repeatedly, and shares sensor results with its clones.
 */
#include "ai/runtime/agents/AgentSet.h"
#include "support/ai/WorldTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

class AgentSetTest : public WorldTest
{
protected:
    AgentSet::AgentSortFunction AllBut(const Ref<Agent>& excluded)
    {
        // `excluded` is copied into the filter, which is kept and used after this call returns.
        return {&set, [excluded](const Ref<Agent>& agent) { return agent != excluded; }};
    }

    const Ref<Agent> a = SpawnAgent();
    const Ref<Agent> b = SpawnAgent();
    const Ref<Agent> c = SpawnAgent();
    AgentSet set{{a, b, c}};
};

TEST_F(AgentSetTest, AFilterNarrowsTheViewAndNotTheList)
{
    set.Where(AllBut(b));
    EXPECT_THAT(set.Matches(), ElementsAre(a, c));
    // Two agents match, so index 2 is past the end and gives null, while a negative index throws.
    EXPECT_FALSE(set.Item(2));
    EXPECT_THROW(set.Item(-1), IndexError);

    EXPECT_EQ(set.RemoveAll([this](const Ref<Agent>& agent) { return agent == a; }), 1);
    EXPECT_THAT(set.Matches(), ElementsAre(c));
    EXPECT_THAT(set.Agents(), ElementsAre(b, c));
}

TEST_F(AgentSetTest, CanBeEnumeratedAgainAndAgain)
{
    set.TakeWhile(AllBut(c));
    for (int pass = 0; pass < 2; ++pass) {
        AgentList seen;
        // No reset is called between passes, so the Advance that returns false must also rewind.
        while (set.Advance()) {
            seen.push_back(set.Current());
        }
        EXPECT_THAT(seen, ElementsAre(a, b));
    }
    EXPECT_EQ(set.Count(), 3);
}

TEST_F(AgentSetTest, SensorResultsKeepTheirDistancesAndReachClones)
{
    const Ref<AgentSet> clone = set.Clone();
    EXPECT_EQ(set.GetDistance(*a), AgentSet::NO_DISTANCE);
    // 999 matches no agent and is dropped together with its 2.0f, so `a` keeps 3.0f.
    set.SetNearAgentList(*world, std::vector<AgentId>{c->id, 999, a->id}, std::vector{1.0f, 2.0f, 3.0f});

    EXPECT_THAT(clone->Matches(), ElementsAre(c, a));
    EXPECT_EQ(clone->GetDistance(*a), 3);
}

} // namespace

} // namespace Quillon
