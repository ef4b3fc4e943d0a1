#include "server/http/HeldPolls.h"
#include "server/http/HttpListener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace GameServer {
namespace {

TEST(HeldPollsTest, PastTheMostAPollIsAnsweredAtOnceUntilAHeldOneEnds)
{
    constexpr size_t MOST = 8;
    HeldPolls polls(MOST);
    std::vector<std::unique_ptr<HeldPolls::Hold>> held;
    for (size_t index = 0; index < MOST; ++index) {
        ASSERT_TRUE(held.emplace_back(std::make_unique<HeldPolls::Hold>(polls, [] {}))->IsHeld());
    }
    {
        const HeldPolls::Hold past(polls, [] {});
        EXPECT_FALSE(past.IsHeld());
    }
    // One answered at once took no place, and gave none back.
    EXPECT_FALSE(HeldPolls::Hold(polls, [] {}).IsHeld());
    held.pop_back();
    EXPECT_TRUE(HeldPolls::Hold(polls, [] {}).IsHeld());
    static_assert(HttpListener::MOST_HELD_POLLS < HttpListener::LONG_POLL_THREADS);
}

// Descriptors are the process's: the poll held longest goes first, whichever listener holds it, and each is woken
// once. One let go keeps its place in its listener's count until it has been answered.
TEST(HeldPollsTest, ThePollHeldLongestInTheProcessIsLetGoFirstAndKeepsItsPlaceUntilItEnds)
{
    HeldPolls game(2);
    HeldPolls chat(2);
    std::string woken;
    const auto hold = [&](HeldPolls& polls, char name) {
        return std::make_unique<HeldPolls::Hold>(polls, [&woken, name] { woken += name; });
    };
    auto first = hold(game, 'a');
    auto second = hold(chat, 'b');
    const auto third = hold(game, 'c');
    const HeldPolls::Hold past(game, [&woken] { woken += 'x'; });
    ASSERT_FALSE(past.IsHeld());
    // One that ends before its turn is not let go.
    second.reset();

    EXPECT_EQ(HeldPolls::LetGoOldest(), &game);
    EXPECT_TRUE(first->IsLetGo());
    EXPECT_FALSE(third->IsLetGo());
    EXPECT_FALSE(HeldPolls::Hold(game, [] {}).IsHeld());
    EXPECT_EQ(HeldPolls::LetGoOldest(), &game);
    EXPECT_EQ(HeldPolls::LetGoOldest(), nullptr);
    EXPECT_EQ(woken, "ac");

    first.reset();
    const HeldPolls::Hold next(game, [] {});
    EXPECT_TRUE(next.IsHeld());
    EXPECT_FALSE(next.IsLetGo());
}

} // namespace
} // namespace GameServer
