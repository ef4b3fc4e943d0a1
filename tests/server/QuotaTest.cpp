/*
 * Checks how a store shared by many callers is kept within two bounds, one for a single caller and
 * one for the whole. Quota::Judge is tried on bare numbers; then a live Quota is filled, and
 * MakeRoom calls back to forget records until a request fits or is refused.
 */
#include "server/Quota.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

using Verdict = Quota::Verdict;

// Small enough to reckon by hand: three callers at their own bound fill the store.
constexpr Quota::Bounds BOUNDS{.ofOne = 10, .inAll = 30};

TEST(QuotaTest, AFullStoreGivesWayToACallerWhoWouldStillHoldLess)
{
    struct Case
    {
        const char* what;
        Quota::Holdings holdings;
        int64_t amount;
        Verdict verdict;
    };
    // What counts is the caller's holding after the request. With 1 held and 1 asked it would have
    // 2, below the largest other's 10, so that one gives way. With 9 held it would reach 10, which
    // is not less, so it is refused.
    const Case cases[] = {
        {"room left", {.ofCaller = 2, .inAll = 20, .ofLargestOther = 9}, 5, Verdict::FITS},
        {"nothing asked", {.ofCaller = 10, .inAll = 30}, 0, Verdict::FITS},
        {"its own bound", {.ofCaller = 10, .inAll = 12, .ofLargestOther = 2}, 1, Verdict::TOO_MUCH_OF_ONE},
        {"unused first", {.ofCaller = 1, .inAll = 30, .ofLargestOther = 10, .unused = 1}, 1, Verdict::UNUSED_GIVES_WAY},
        {"the largest gives way", {.ofCaller = 1, .inAll = 30, .ofLargestOther = 10}, 1, Verdict::LARGEST_GIVES_WAY},
        {"as much as the largest after",
         {.ofCaller = 9, .inAll = 30, .ofLargestOther = 10},
         1,
         Verdict::TOO_MUCH_IN_ALL},
        {"the largest itself", {.ofCaller = 8, .inAll = 30, .ofLargestOther = 7}, 1, Verdict::TOO_MUCH_IN_ALL},
        {"each holds one", {.inAll = 30, .ofLargestOther = 1}, 1, Verdict::TOO_MUCH_IN_ALL},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Quota::Judge(BOUNDS, test.holdings, test.amount), test.verdict) << test.what;
    }
}

/// The records that gave way are given back, and what was taken unused gives way before the rest, the oldest first.
TEST(QuotaTest, MakeRoomForgetsUntilItFitsAndTheUnusedGoFirst)
{
    // The three takings below add up to 1 + 5 + 1 = 7, so the store starts out full.
    Quota quota({.ofOne = 5, .inAll = 7});
    quota.Take("old idle", 1, /*isUsed=*/false);
    quota.Take("flood", 5);
    quota.Take("idle", 1, /*isUsed=*/false);
    std::vector<std::string> forgotten;
    // MakeRoom leaves the forgetting to this callback, which has to release something each time or
    // no room would ever appear. The release must also say whether the record counted as used,
    // matching how it was taken.
    const auto forget = [&](Verdict verdict, const std::string& largest) {
        const bool isUnused = verdict == Verdict::UNUSED_GIVES_WAY;
        const std::string of = isUnused ? quota.OldestUnused() : largest;
        forgotten.push_back(of);
        quota.Release(of, 1, /*wasUsed=*/!isUnused);
    };
    // Three more fit once 4 or fewer are held: the two idle records bring 7 down to 5, and one
    // from the flood makes it 4.
    EXPECT_EQ(quota.MakeRoom("newcomer", 3, forget), Verdict::FITS);
    EXPECT_EQ(forgotten, (std::vector<std::string>{"old idle", "idle", "flood"}));
    EXPECT_EQ(quota.OldestUnused(), "");
    quota.Take("newcomer", 3);
    // The flood holds 4 and the newcomer 3. One more would give the flood 5, within its own bound
    // but not below the newcomer's 3, so nobody gives way.
    EXPECT_EQ(quota.MakeRoom("flood", 1, forget), Verdict::TOO_MUCH_IN_ALL);
    EXPECT_EQ(quota.LargestOther("newcomer"), "flood");

    quota.Release("flood", 4);
    EXPECT_EQ(quota.Check("flood", 3), Verdict::FITS);
}

} // namespace
} // namespace GameServer
