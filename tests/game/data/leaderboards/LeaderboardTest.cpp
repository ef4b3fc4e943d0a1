/*
 * Checks a leaderboard that is loaded in pieces, where each piece is a range of positions and gaps
 * may lie between them. FillWithSortedRange first checks that a piece agrees with itself and with
 * the player's own data, then stores it in place of the pieces it overlaps. The tests draw the
 * result as a string of marks. The last one covers the model that owns a table for each code.
 */
#include "framework/tessel/TesselEvent.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

class LeaderboardTest : public Testing::EngineTest
{
protected:
    // The count is far above the positions used, so that it cuts nothing off until a test lowers
    // it.
    LeaderboardTest() { board.rankPlayersCount = 1000; }

    /// From the worst to the best. A player's id is their position, and they have 1000 points less that.
    static SoloPvpLeaderboard::Records Piece(int first, int last)
    {
        SoloPvpLeaderboard::Records records;
        // The records run from the highest position number down, which is the order that
        // FillWithSortedRange takes.
        for (int position = last; position >= first; --position) {
            SoloPvpLeaderboardRecord& record = *records.emplace_back(New<SoloPvpLeaderboardRecord>());
            record.position = position;
            record.id = std::to_string(position);
            record.pvpPoints = 1000 - position;
        }
        return records;
    }

    /// '#' for a record and '.' for a gap.
    std::string Slots() const
    {
        std::string slots;
        for (const auto& record : board.GetRecords(1, 99)) {
            slots += record ? '#' : '.';
        }
        return slots;
    }

    SoloPvpLeaderboard board;
};

TEST_F(LeaderboardTest, APieceReplacesThoseThatItOverlaps)
{
    // 3 to 5 overlaps 1 to 3 at one position, yet the whole older piece goes, leaving 1 and 2
    // empty. 6 merely touches its neighbours and removes nothing. 7 replaces the piece 7 to 8, so
    // 8 becomes a gap.
    const std::tuple<int, int, const char*> pieces[] = {
        {1, 3, "###"},      {7, 8, "###...##"}, {3, 5, "..###.##"},
        {6, 6, "..######"}, {7, 7, "..#####."}, {2, 9, ".########"},
    };
    for (const auto& [first, last, slots] : pieces) {
        board.FillWithSortedRange(Piece(first, last), {});
        EXPECT_EQ(Slots(), slots);
    }
    EXPECT_EQ(board.FindRecordByPlayerId("4"), board.GetRecord(4));
    EXPECT_FALSE(board.GetRecord(0));
    EXPECT_TRUE(board.GetRecords(10, 20).empty());
}

TEST_F(LeaderboardTest, AContradictoryPieceChangesNothing)
{
    auto unordered = Piece(1, 3);
    // Entry 0 is position 3, the worst, and now has the most points.
    unordered[0]->rankingPoints = 5000;

    const std::pair<SoloPvpLeaderboard::Records, SoloPvpLeaderboard::PlayersData> cases[] = {
        {unordered, {}},
        {Piece(0, 2), {}},
        {Piece(1, 3), {{3, "2", 998}}},
        {Piece(1, 3), {{2, "2", 1}}},
        {Piece(1, 3), {{0, "other", 5}}},
        {{}, {{2, "2", 998}}},
    };
    for (const auto& [records, player] : cases) {
        // An empty piece makes the board valid again, so each case shows its own failure and not
        // that of the case before.
        board.FillWithSortedRange({}, {});
        EXPECT_TRUE(board.isValid);
        board.FillWithSortedRange(records, player);
        EXPECT_FALSE(board.isValid);
        EXPECT_EQ(Slots(), "");
    }

    board.FillWithSortedRange(Piece(1, 3), {{2, "2", 998}});
    EXPECT_EQ(Slots(), "###");
}

TEST_F(LeaderboardTest, KeepsOnlyThePlayersOfTheRank)
{
    board.rankPlayersCount = 2;
    board.allPlayersCount = 80;
    board.FillWithSortedRange(Piece(1, 5), {});
    EXPECT_EQ(Slots(), "##");
    // 2 of 80 players are 2.5 percent, given as 2.
    EXPECT_EQ(board.PlayersFraction(), 2u);
}

TEST_F(LeaderboardTest, TheModelIsBusyWhileAnyTableHasARequest)
{
    SoloPvpLeaderboardModel model;
    const auto request = New<Tessel::TesselEvent>(7);
    // Asking for a code creates its table. "silver" stays idle, so the model is busy because of
    // "gold" alone.
    model.GetLeaderboard("silver");
    EXPECT_TRUE(model.GetLeaderboard("gold").tracker.TryRegisterRequest(*request));
    EXPECT_FALSE(model.GetLeaderboard("gold").tracker.TryRegisterRequest(*request));
    EXPECT_TRUE(model.IsRequestsInProgress());

    model.GetLeaderboard("gold").tracker.TryUnregisterRequest(*request);
    EXPECT_FALSE(model.IsRequestsInProgress());
    EXPECT_EQ(Testing::ThrownMessage([&] { model.GetLeaderboard(""); }), "leaderboardCode can not be null or empty");
}

} // namespace
} // namespace Halberd
