#include "server/FreshTokens.h"

#include "server/players/PlayerStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

class FreshTokensTest : public testing::Test
{
protected:
    bool IsFresh(const FreshTokens& tokens, const std::string& playerId, const std::string& number,
                 const std::string& lastCarriedOut = LAST)
    {
        bool isFresh = false;
        store->Transact([&] { isFresh = tokens.IsFresh(playerId, number, lastCarriedOut); });
        return isFresh;
    }

    /// The players' last activity carried out, beside which the tokens are made fresh.
    static inline const std::string LAST = "purchase|7";

    Testing::TemporaryFolder folder;
    std::optional<PlayerStore> store{std::in_place, folder / "players.db"};
};

TEST_F(FreshTokensTest, ATokenIsFreshForItsSessionAloneUntilAnotherTakesItsPlace)
{
    FreshTokens tokens(*store);
    store->Transact([&] {
        tokens.Keep("dessa", "7", LAST);
        tokens.Keep("marrow", "7", LAST);
    });
    EXPECT_FALSE(IsFresh(tokens, "dessa", "8"));
    EXPECT_FALSE(IsFresh(tokens, "okafor", "7"));
    EXPECT_TRUE(IsFresh(tokens, "dessa", "7"));
    EXPECT_TRUE(IsFresh(tokens, "dessa", "7")) << "a look takes nothing";

    // Only the fresh token passes its freshness on.
    store->Transact([&] { tokens.Pass("dessa", "8", "9", LAST); });
    EXPECT_TRUE(IsFresh(tokens, "dessa", "7"));
    EXPECT_FALSE(IsFresh(tokens, "dessa", "9"));
    store->Transact([&] { tokens.Pass("dessa", "7", "9", LAST); });
    EXPECT_FALSE(IsFresh(tokens, "dessa", "7"));
    EXPECT_TRUE(IsFresh(tokens, "dessa", "9"));
    EXPECT_TRUE(IsFresh(tokens, "marrow", "7"));

    store->Transact([&] { tokens.Keep("marrow", "1", LAST); });
    EXPECT_FALSE(IsFresh(tokens, "marrow", "7"));
    EXPECT_TRUE(IsFresh(tokens, "marrow", "1"));

    // Once another activity has been carried out, by whichever server, the token that the file names is fresh no
    // longer, and passes nothing on.
    EXPECT_FALSE(IsFresh(tokens, "marrow", "1", "hard.energy|1"));
    store->Transact([&] { tokens.Pass("marrow", "1", "2", "hard.energy|1"); });
    EXPECT_FALSE(IsFresh(tokens, "marrow", "2", "hard.energy|1"));
}

// A request that fails leaves the token that it came with fresh, and a start finds every token as the last request
// that was stored left it. A file of an older server, which kept none, loads with none fresh.
TEST_F(FreshTokensTest, AFailureLeavesTheTokenFreshAndAStartKnowsIt)
{
    {
        FreshTokens tokens(*store);
        store->Transact([&] { tokens.Keep("dessa", "7", LAST); });
        EXPECT_THROW(store->Transact([&] {
            tokens.Pass("dessa", "7", "8", LAST);
            throw FileError("The disk is full");
        }),
                     FileError);
        EXPECT_TRUE(IsFresh(tokens, "dessa", "7"));
        EXPECT_FALSE(IsFresh(tokens, "dessa", "8"));
    }
    store.emplace(folder / "players.db");
    const FreshTokens restarted(*store);
    EXPECT_TRUE(IsFresh(restarted, "dessa", "7"));

    // The file as an older server left it.
    store->Transact([&] { store->Run("DROP TABLE fresh_tokens"); });
    store.emplace(folder / "players.db");
    const FreshTokens ofAnOlderFile(*store);
    EXPECT_FALSE(IsFresh(ofAnOlderFile, "dessa", "7"));
}

} // namespace
} // namespace GameServer
