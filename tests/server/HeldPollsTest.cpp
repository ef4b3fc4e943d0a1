#include "server/http/HeldPolls.h"
#include "server/http/HttpListener.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace GameServer {
namespace {

TEST(HeldPollsTest, PastTheMostAPollIsAnsweredAtOnceUntilAHeldOneEnds)
{
    constexpr size_t MOST = 8;
    HeldPolls polls(MOST);
    std::vector<std::unique_ptr<HeldPolls::Hold>> held;
    for (size_t index = 0; index < MOST; ++index) {
        ASSERT_TRUE(held.emplace_back(std::make_unique<HeldPolls::Hold>(polls))->IsHeld());
    }
    {
        const HeldPolls::Hold past(polls);
        EXPECT_FALSE(past.IsHeld());
    }
    // One answered at once took no place, and gave none back.
    EXPECT_FALSE(HeldPolls::Hold(polls).IsHeld());
    held.pop_back();
    EXPECT_TRUE(HeldPolls::Hold(polls).IsHeld());
    static_assert(HttpListener::MOST_HELD_POLLS < HttpListener::LONG_POLL_THREADS);
}

} // namespace
} // namespace GameServer
