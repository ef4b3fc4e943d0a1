#include "server/http/RepeatsToCome.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

using namespace std::chrono_literals;

const RepeatsToCome::Clock::time_point START;

// A repeat is known by its place in the queue: after what waited when its poll was answered, and before what comes
// later, such as a login. Polls answered together each have a place of their own.
TEST(RepeatsToComeTest, ARepeatCountsFromItsComingToItsTakingAndNothingElseDoes)
{
    RepeatsToCome repeats;
    // Ten taken in, and two that wait: the repeats come after those two.
    repeats.Expect(10, 2, START);
    repeats.Expect(10, 2, START);
    EXPECT_EQ(repeats.Queued(10, 2, START), 0);
    EXPECT_EQ(repeats.Queued(10, 3, START + 10ms), 1);
    EXPECT_EQ(repeats.Queued(10, 4, START + 10ms), 2);
    // A login behind them.
    EXPECT_EQ(repeats.Queued(10, 5, START + 20ms), 2);
    // The two that waited are taken in, then the first repeat.
    EXPECT_EQ(repeats.Queued(12, 3, START + 30ms), 2);
    EXPECT_EQ(repeats.Queued(13, 2, START + 40ms), 1);
    // However long the last waits for a descriptor.
    EXPECT_EQ(repeats.Queued(13, 2, START + 1min), 1);
    EXPECT_EQ(repeats.Queued(14, 1, START + 1min), 0);
}

// A client that does not come back in time is not coming: a connection that comes at its place later is another's,
// and a repeat behind it comes one place sooner.
TEST(RepeatsToComeTest, AClientThatDoesNotComeBackInTimeTakesNoPlace)
{
    RepeatsToCome repeats;
    repeats.Expect(0, 0, START);
    EXPECT_EQ(repeats.Queued(0, 0, START + RepeatsToCome::WAY_BACK), 0);
    EXPECT_EQ(repeats.Queued(0, 1, START + RepeatsToCome::WAY_BACK + 1ms), 0);

    repeats.Expect(1, 0, START + 2s);
    repeats.Expect(1, 0, START + 2s + 500ms);
    // The first never comes; the second does, after the first's time is over.
    EXPECT_EQ(repeats.Queued(1, 1, START + 2s + RepeatsToCome::WAY_BACK + 100ms), 1);
    EXPECT_EQ(repeats.Queued(2, 0, START + 4s), 0);
}

} // namespace
} // namespace GameServer
