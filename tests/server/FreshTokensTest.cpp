#include "server/FreshTokens.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace GameServer {
namespace {

TEST(FreshTokensTest, ATokenIsFreshOnceAndOnlyForItsSession)
{
    FreshTokens tokens;
    tokens.Keep("dessa", "7");
    tokens.Keep("marrow", "7");
    EXPECT_FALSE(tokens.Take("dessa", "8"));
    EXPECT_FALSE(tokens.Take("okafor", "7"));
    EXPECT_TRUE(tokens.Take("dessa", "7"));
    EXPECT_FALSE(tokens.Take("dessa", "7"));
    EXPECT_TRUE(tokens.Take("marrow", "7"));

    // A later token takes the place of the one before.
    tokens.Keep("dessa", "1");
    tokens.Keep("dessa", "2");
    EXPECT_FALSE(tokens.Take("dessa", "1"));
    EXPECT_TRUE(tokens.Take("dessa", "2"));
}

// Past the most sessions, the session whose token was kept longest ago goes first; one given a new token since is
// younger than it was.
TEST(FreshTokensTest, PastTheMostSessionsTheOldestTokenGoesFirst)
{
    FreshTokens tokens;
    for (int session = 0; session < FreshTokens::MOST_SESSIONS; ++session) {
        tokens.Keep(fmt::format("player-{}", session), "1");
    }
    tokens.Keep("player-0", "2");
    tokens.Keep("newcomer", "1");
    tokens.Keep("another", "1");
    EXPECT_FALSE(tokens.Take("player-1", "1"));
    EXPECT_FALSE(tokens.Take("player-2", "1"));
    EXPECT_TRUE(tokens.Take("player-3", "1"));
    EXPECT_TRUE(tokens.Take("player-0", "2"));
    EXPECT_TRUE(tokens.Take("newcomer", "1"));
    EXPECT_TRUE(tokens.Take("another", "1"));
}

} // namespace
} // namespace GameServer
