#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/FunctionRef.h"
#include "server/players/PlayerRecord.h"

#include <filesystem>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace GameServer {

/// When a transaction's changes are on the disk.
enum class Durability
{
    /// When it returns.
    AT_COMMIT,

    /// With the next transaction that is on the disk at its commit, or when the file closes. A crash of the process
    /// loses none of it, a crash of the machine may lose what came since: for what nothing reads back as it runs, such
    /// as the events that the collector keeps, so that their batches do not each wait for the disk; and for what the
    /// server makes as it starts wherever it is missing, such as its tables and the sample guilds, so that a new file's
    /// making does not wait for the disk at each step.
    LATER,
};

/// The players, in an SQLite file. Of a device's identifier and a session's secret it keeps only hashes. Failures are
/// FileErrors.
class PlayerStore
{
public:
    explicit PlayerStore(const std::filesystem::path& file);
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;
    ~PlayerStore();

    /// Runs `work` while no other thread does. When this returns its changes are stored, and reach the disk as
    /// `durability` says; when it throws there are none. Everything below must be called inside one.
    void Transact(FunctionRef<void()> work, Durability durability = Durability::AT_COMMIT);

    std::optional<PlayerRecord> FindByDevice(std::string_view guid) const;
    std::optional<PlayerRecord> FindBySession(std::string_view secret) const;
    std::optional<PlayerRecord> FindById(std::string_view id) const;

    /// The greatest of the players' ids, found through their index, or nothing while there is no player.
    std::optional<std::string> GreatestId() const;

    /// Stores a player who has logged in, be it for the first time. Their last session ends.
    void BeginSession(const PlayerRecord& record, std::string_view guid, std::string_view secret);

    void Save(const PlayerRecord& record);

    /// Stores a player whom no device has yet, such as the owner of another device.
    void Add(const PlayerRecord& record);

    /// The device of player `fromId` goes to player `toId`, whose own device is forgotten; `fromId` keeps no device,
    /// so nobody logs in as them any more.
    void MoveDevice(std::string_view fromId, std::string_view toId);

    // For the records that share this file and its transactions, such as the guilds. Arguments are bound, never
    // pasted into the statement.
    using Arguments = std::initializer_list<std::string_view>;

    /// The first column of the first row, if there is one.
    std::optional<std::string> Run(const char* statement, Arguments arguments = {}) const;

    /// The first column of every row.
    std::vector<std::string> Rows(const char* statement, Arguments arguments = {}) const;

    /// Gives a table that an older server made the column that this one adds, of SQL's `definition`, which holds the
    /// value of the rows made before.
    void AddColumn(const char* table, const char* column, const char* definition);

private:
    /// Owns a statement, or lends one of those kept, which it resets when it is done.
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Binds the arguments to the statement, which the caller steps through. Each text is compiled once and kept,
    /// since compiling it cost more than running it.
    Statement Prepare(const char* statement, Arguments arguments) const;
    std::optional<PlayerRecord> Find(const char* statement, std::string_view key) const;
    void Check(int result) const;

    /// Brings a file that an older server wrote up to this one's schema, each step once. The file keeps its version
    /// as SQLite's `user_version`, which a file that no server marked has at 0.
    void Migrate();

    /// An older server stored some text unchecked, with bytes that are not UTF-8 and that no reader takes, so that a
    /// single record could fail every login. This server writes none, so a file's text is mended once, by `Migrate`.
    void MendText();

    std::mutex _mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    /// By their text. Finalized before the database closes.
    mutable OrderedMap<std::string, Statement> _statements;
};

} // namespace GameServer
