#include "server/Quota.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

using Verdict = Quota::Verdict;

constexpr Quota::Bounds BOUNDS{.ofOne = 10, .inAll = 30, .callers = 4};

TEST(QuotaTest, AFullStoreGivesWayToACallerWhoWouldStillHoldLess)
{
    struct Case
    {
        const char* what;
        Quota::Holdings holdings;
        int64_t amount;
        Verdict verdict;
    };
    const Case cases[] = {
        {"room left", {.ofCaller = 2, .inAll = 20, .callers = 3, .ofLargestOther = 9}, 5, Verdict::FITS},
        {"nothing asked", {.ofCaller = 10, .inAll = 30, .callers = 4}, 0, Verdict::FITS},
        {"its own bound",
         {.ofCaller = 10, .inAll = 12, .callers = 2, .ofLargestOther = 2},
         1,
         Verdict::TOO_MUCH_OF_ONE},
        {"a new caller past the callers",
         {.inAll = 8, .callers = 4, .ofLargestOther = 2},
         1,
         Verdict::TOO_MANY_CALLERS},
        {"unused first",
         {.ofCaller = 1, .inAll = 30, .callers = 3, .ofLargestOther = 10, .unused = 1},
         1,
         Verdict::UNUSED_GIVES_WAY},
        {"the largest gives way",
         {.ofCaller = 1, .inAll = 30, .callers = 3, .ofLargestOther = 10},
         1,
         Verdict::LARGEST_GIVES_WAY},
        {"as much as the largest after",
         {.ofCaller = 9, .inAll = 30, .callers = 3, .ofLargestOther = 10},
         1,
         Verdict::TOO_MUCH_IN_ALL},
        {"the largest itself",
         {.ofCaller = 8, .inAll = 30, .callers = 3, .ofLargestOther = 7},
         1,
         Verdict::TOO_MUCH_IN_ALL},
        {"each holds one", {.inAll = 30, .callers = 30, .ofLargestOther = 1}, 1, Verdict::TOO_MUCH_IN_ALL},
    };
    const Quota::Bounds manyCallers{.ofOne = BOUNDS.ofOne, .inAll = BOUNDS.inAll};
    for (const Case& test : cases) {
        const bool isOfCallers = test.verdict == Verdict::TOO_MANY_CALLERS;
        EXPECT_EQ(Quota::Judge(isOfCallers ? BOUNDS : manyCallers, test.holdings, test.amount), test.verdict)
            << test.what;
    }
}

/// The records that gave way are given back, and what was taken unused gives way before the rest.
TEST(QuotaTest, MakeRoomForgetsUntilItFitsAndTheUnusedGoFirst)
{
    Quota quota({.ofOne = 5, .inAll = 6});
    quota.Take("flood", 5);
    quota.Take("idle", 1, /*isUsed=*/false);
    std::vector<std::string> forgotten;
    const auto forget = [&](Verdict verdict, const std::string& largest) {
        const std::string of = verdict == Verdict::UNUSED_GIVES_WAY ? "idle" : largest;
        forgotten.push_back(of);
        quota.Release(of, 1, /*wasUsed=*/of != "idle");
    };
    EXPECT_EQ(quota.MakeRoom("newcomer", 2, forget), Verdict::FITS);
    EXPECT_EQ(forgotten, (std::vector<std::string>{"idle", "flood"}));
    quota.Take("newcomer", 2);
    EXPECT_EQ(quota.MakeRoom("flood", 1, forget), Verdict::TOO_MUCH_IN_ALL);
    EXPECT_EQ(quota.LargestOther("newcomer"), "flood");

    quota.Release("flood", 4);
    EXPECT_EQ(quota.Check("flood", 3), Verdict::FITS);
}

} // namespace
} // namespace GameServer
