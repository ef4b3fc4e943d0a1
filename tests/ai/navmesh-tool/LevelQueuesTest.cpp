/*
 * Checks that queues kept per level in a ring hand back each level's spans in the order they were
 * pushed, even after a level far below the current one has made the ring grow.
 */
#include "ai/navmesh-tool/regions/Region.h"

#include <gmock/gmock.h>
#include <map>

namespace Quillon {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(LevelQueues, EachLevelKeepsItsSpansInTheirOrderWhenTheRingGrows)
{
    std::array<OpenSpan, 5> spans;
    LevelQueues queues;
    queues.At(20, 20).push_back(&spans[0]);
    queues.At(18, 20).push_back(&spans[1]);
    queues.At(17, 20).push_back(&spans[2]);
    queues.At(18, 20).push_back(&spans[3]);
    // Twelve levels below the one under way, while four levels hold spans.
    queues.At(8, 20).push_back(&spans[4]);

    std::map<int, SpanList> taken;
    for (int level = 20; level >= 0; --level) {
        SpanList& queue = queues.At(level, level);
        if (!queue.empty()) {
            taken[level] = queue;
        }
        // Emptied before the next level down, since a ring reuses its slots and left-over spans
        // could turn up again at a lower level.
        queue.clear();
    }
    EXPECT_THAT(taken, ElementsAre(Pair(8, ElementsAre(&spans[4])), Pair(17, ElementsAre(&spans[2])),
                                   Pair(18, ElementsAre(&spans[1], &spans[3])), Pair(20, ElementsAre(&spans[0]))));
}

} // namespace
} // namespace Quillon
