#include "server/players/PlayerStore.h"

#include "base/log/Console.h"
#include "server/players/Player.h"
#include "support/TestPaths.h"

#include <fmt/format.h>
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

// A server before the schema's version stored some text unchecked. Its file is mended at its next start, and only
// then: a file that this server has opened is not read through again.
TEST_F(PlayerStoreTest, TextThatAnOlderServerStoredIsMendedOnceAFile)
{
    const std::string broken = "M\xFF\xFE";
    const auto storeBroken = [&](PlayerStore& file, std::string_view version) {
        file.Transact([&] {
            file.Run("CREATE TABLE IF NOT EXISTS notes (text TEXT)");
            file.Run("DELETE FROM notes");
            file.Run("INSERT INTO notes VALUES (?)", {broken});
            file.Run(fmt::format("PRAGMA user_version = {}", version).c_str());
        });
    };
    const auto notesOf = [&](PlayerStore& file) {
        std::vector<std::string> notes;
        file.Transact([&] { notes = file.Rows("SELECT text FROM notes"); });
        return notes;
    };
    ConsoleCapture console{ConsoleCapture::Terminal::MUTE};
    std::string version;
    {
        PlayerStore older(folder / "older.db");
        storeBroken(older, "0");
    }
    {
        PlayerStore mended(folder / "older.db");
        EXPECT_EQ(console.Take("notes.text of row 1 held bytes that are not UTF-8, now replaced"), 1);
        EXPECT_EQ(notesOf(mended), std::vector<std::string>{"M\uFFFD\uFFFD"});
        mended.Transact([&] { version = mended.Run("PRAGMA user_version").value(); });
        storeBroken(mended, version);
    }
    EXPECT_NE(version, "0");

    PlayerStore reopened(folder / "older.db");
    EXPECT_EQ(notesOf(reopened), std::vector<std::string>{broken});
    EXPECT_TRUE(console.Take().empty());
}

// A new player's number comes after the greatest so far, never after the count, which a file whose players do not
// run from 1 without a gap would give to a player there already.
TEST_F(PlayerStoreTest, ANewPlayersNumberComesAfterTheGreatestId)
{
    std::optional<std::string> none;
    store.Transact([&] { none = store.GreatestId(); });
    EXPECT_EQ(Player::NextNumber(none), 1);

    std::optional<std::string> greatest;
    store.Transact([&] {
        // As the ids' order as text would not be that of their numbers unless all have one width.
        for (const std::string_view id :
             {"0000000000000000000000ff", "000000000000000000000029", "00000000000000000000100a"}) {
            store.Run("INSERT INTO players (id, device, session, record) VALUES (?1, ?1, ?1, '{}')", {id});
        }
        greatest = store.GreatestId();
    });
    EXPECT_EQ(Player::NextNumber(greatest), 0x100b);

    for (const std::string_view unknown : {"", "29", "00000000000000000000zz29", "0000000000000000ffffffff"}) {
        EXPECT_THROW(Player::NextNumber(std::string(unknown)), FormatError) << unknown;
    }
}

} // namespace
} // namespace GameServer
