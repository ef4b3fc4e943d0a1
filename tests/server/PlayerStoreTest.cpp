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

} // namespace
} // namespace GameServer
