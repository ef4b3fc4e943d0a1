#include "server/http/HeldPolls.h"
#include "server/http/HttpListener.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stop_token>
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

// Descriptors are the process's: the poll held longest goes first, whichever listener holds it, and the wait of each
// is stopped once. One let go keeps its place in its listener's count until it has been answered.
TEST(HeldPollsTest, ThePollHeldLongestInTheProcessIsLetGoFirstAndKeepsItsPlaceUntilItEnds)
{
    HeldPolls game(2);
    HeldPolls chat(2);
    auto first = std::make_unique<HeldPolls::Hold>(game);
    auto second = std::make_unique<HeldPolls::Hold>(chat);
    const auto third = std::make_unique<HeldPolls::Hold>(game);
    const HeldPolls::Hold past(game);
    ASSERT_FALSE(past.IsHeld());
    // What a wait on each token would hear.
    std::string stopped;
    std::vector<std::unique_ptr<std::stop_callback<std::function<void()>>>> waits;
    using Named = std::pair<const HeldPolls::Hold*, char>;
    for (const auto& [hold, name] : {Named{first.get(), 'a'}, {second.get(), 'b'}, {third.get(), 'c'}, {&past, 'x'}}) {
        waits.push_back(std::make_unique<std::stop_callback<std::function<void()>>>(
            hold->StopToken(), [&stopped, name = name] { stopped += name; }));
    }
    // One that ends before its turn is not let go.
    second.reset();

    EXPECT_EQ(HeldPolls::LetGoOldest(), &game);
    EXPECT_TRUE(first->IsLetGo());
    EXPECT_FALSE(third->IsLetGo());
    EXPECT_FALSE(HeldPolls::Hold(game).IsHeld());
    EXPECT_EQ(HeldPolls::LetGoOldest(), &game);
    EXPECT_EQ(HeldPolls::LetGoOldest(), nullptr);
    EXPECT_EQ(stopped, "ac");

    waits.clear();
    first.reset();
    const HeldPolls::Hold next(game);
    EXPECT_TRUE(next.IsHeld());
    EXPECT_FALSE(next.IsLetGo());
}

} // namespace
} // namespace GameServer
