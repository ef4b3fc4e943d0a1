#include "server/players/PlayerStore.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace GameServer {
namespace {

constexpr std::string_view WAITS_FOR_THE_DISK = "2";

class PlayerStoreTest : public testing::Test
{
protected:
    std::string Synchronous()
    {
        std::string mode;
        store.Transact([&] { mode = store.Run("PRAGMA synchronous").value(); });
        return mode;
    }

    Testing::TemporaryFolder folder;
    PlayerStore store{folder / "players.db"};
};

TEST_F(PlayerStoreTest, ATransactionThatNeedNotWaitForTheDiskLeavesTheNextOnesWaiting)
{
    store.Transact([&] { store.Run("CREATE TABLE notes (text TEXT)"); });
    store.Transact([&] { store.Run("INSERT INTO notes VALUES ('kept')"); }, Durability::LATER);
    EXPECT_EQ(Synchronous(), WAITS_FOR_THE_DISK);

    EXPECT_THROW(store.Transact(
                     [&] {
                         store.Run("INSERT INTO notes VALUES ('dropped')");
                         throw FileError("The work fails");
                     },
                     Durability::LATER),
                 FileError);
    EXPECT_EQ(Synchronous(), WAITS_FOR_THE_DISK);

    // What did not wait for the disk is there for the next to open the file.
    PlayerStore reopened(folder / "players.db");
    std::vector<std::string> notes;
    reopened.Transact([&] { notes = reopened.Rows("SELECT text FROM notes"); });
    EXPECT_EQ(notes, std::vector<std::string>{"kept"});
}

// Each text is compiled once and run again: what one run bound, read or failed on must not reach the next.
TEST_F(PlayerStoreTest, AStatementRunAgainTakesItsNewArgumentsAfterARowLeftUnreadOrAFailure)
{
    std::vector<std::string> results;
    store.Transact([&] {
        store.Run("CREATE TABLE notes (text TEXT UNIQUE NOT NULL)");
        for (const std::string text : {"a", "b"}) {
            store.Run("INSERT INTO notes VALUES (?)", {text});
        }
        results.push_back(store.Run("SELECT text FROM notes WHERE text >= ? ORDER BY text", {"a"}).value());
        results.push_back(store.Run("SELECT text FROM notes WHERE text >= ? ORDER BY text", {"b"}).value());
        EXPECT_THROW(store.Run("INSERT INTO notes VALUES (?)", {"a"}), FileError);
        store.Run("INSERT INTO notes VALUES (?)", {"c"});
        EXPECT_FALSE(store.Run("SELECT text FROM notes WHERE text = ?", {"d"}));
        const std::vector<std::string> rows = store.Rows("SELECT text FROM notes WHERE text > ?", {"a"});
        results.insert(results.end(), rows.begin(), rows.end());
        results.push_back(store.Run("SELECT count(*) FROM notes").value());
        results.push_back(store.Run("SELECT coalesce(?2, 'unbound')", {"x", "y"}).value());
        results.push_back(store.Run("SELECT coalesce(?2, 'unbound')", {"x"}).value());
    });
    EXPECT_EQ(results, (std::vector<std::string>{"a", "b", "b", "c", "3", "y", "unbound"}));
}

} // namespace
} // namespace GameServer
