#include "server/players/PlayerStore.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/ScopeExit.h"
#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>

namespace GameServer {
namespace {

/// Another process may have the file for a moment.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 5000;

std::string Hash(std::string_view credential)
{
    return Hex::Encode(Crypto::Sha256(credential));
}

/// Leaves a kept statement as it was compiled, its arguments, which it does not own, let go of.
int ResetStatement(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    return sqlite3_clear_bindings(statement);
}

/// A name of the file's own, as a statement holds it.
std::string Quoted(std::string_view name)
{
    return fmt::format("\"{}\"", Strings::Replace(name, "\"", "\"\""));
}

} // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : _database(nullptr, sqlite3_close)
{
    create_directories(file.parent_path());
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    Check(result);

    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MILLISECONDS);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Transact(
        [&] {
            Run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, device TEXT NOT NULL UNIQUE, "
                "session TEXT NOT NULL UNIQUE, record TEXT NOT NULL)");
            Migrate();
        },
        Durability::LATER);

    // The players' ids and the guilds' mails are the owner's alone. A journal made from now on takes the file's own
    // permissions, and one made before is brought to them.
    for (const char* ending : {"", "-wal", "-shm"}) {
        Files::MakePrivate(std::filesystem::path(file).concat(ending));
    }
}

PlayerStore::~PlayerStore() = default;

void PlayerStore::Transact(FunctionRef<void()> work, Durability durability)
{
    const std::scoped_lock lock(_mutex);
    // In a journal written ahead, a commit that does not wait for the disk still comes before every later one, and
    // the next that waits brings it to the disk too.
    if (durability == Durability::LATER) {
        Run("PRAGMA synchronous = NORMAL");
    }
    const ScopeExit restore([&] {
        if (durability == Durability::LATER) {
            sqlite3_exec(_database.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        }
    });
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<PlayerRecord> PlayerStore::FindByDevice(std::string_view guid) const
{
    return Find("SELECT record FROM players WHERE device = ?", Hash(guid));
}

std::optional<PlayerRecord> PlayerStore::FindBySession(std::string_view secret) const
{
    return Find("SELECT record FROM players WHERE session = ?", Hash(secret));
}

std::optional<PlayerRecord> PlayerStore::FindById(std::string_view id) const
{
    return Find("SELECT record FROM players WHERE id = ?", id);
}

std::optional<std::string> PlayerStore::GreatestId() const
{
    return Run("SELECT id FROM players ORDER BY id DESC LIMIT 1");
}

void PlayerStore::BeginSession(const PlayerRecord& record, std::string_view guid, std::string_view secret)
{
    Run("INSERT OR REPLACE INTO players (id, device, session, record) VALUES (?, ?, ?, ?)",
        {record.id, Hash(guid), Hash(secret), record.ToJson().ToText()});
}

void PlayerStore::Save(const PlayerRecord& record)
{
    // Most pulls change nothing, and should not have to wait for the disk.
    Run("UPDATE players SET record = ?1 WHERE id = ?2 AND record <> ?1", {record.ToJson().ToText(), record.id});
}

void PlayerStore::Add(const PlayerRecord& record)
{
    // Random hashes that no device or session can have.
    Run("INSERT INTO players (id, device, session, record) VALUES (?, ?, ?, ?)",
        {record.id, Hex::Encode(Crypto::RandomBytes(32)), Hex::Encode(Crypto::RandomBytes(32)),
         record.ToJson().ToText()});
}

void PlayerStore::MoveDevice(std::string_view fromId, std::string_view toId)
{
    const std::string device = Run("SELECT device FROM players WHERE id = ?", {fromId}).value();
    // The column is unique, so the device leaves its first owner before it reaches the second.
    Run("UPDATE players SET device = ? WHERE id = ?", {Hex::Encode(Crypto::RandomBytes(32)), fromId});
    Run("UPDATE players SET device = ? WHERE id = ?", {device, toId});
}

std::optional<std::string> PlayerStore::Run(const char* statement, Arguments arguments) const
{
    const auto prepared = Prepare(statement, arguments);
    const int result = sqlite3_step(prepared.get());
    if (result == SQLITE_ROW) {
        return reinterpret_cast<const char*>(sqlite3_column_text(prepared.get(), 0));
    }
    Check(result);
    return std::nullopt;
}

std::vector<std::string> PlayerStore::Rows(const char* statement, Arguments arguments) const
{
    const auto prepared = Prepare(statement, arguments);
    std::vector<std::string> rows;
    int result = sqlite3_step(prepared.get());
    while (result == SQLITE_ROW) {
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared.get(), 0)));
        result = sqlite3_step(prepared.get());
    }
    Check(result);
    return rows;
}

PlayerStore::Statement PlayerStore::Prepare(const char* statement, Arguments arguments) const
{
    Statement* kept = _statements.Find(statement);
    if (!kept) {
        sqlite3_stmt* compiled = nullptr;
        const int result =
            sqlite3_prepare_v3(_database.get(), statement, -1, SQLITE_PREPARE_PERSISTENT, &compiled, nullptr);
        Statement owner(compiled, sqlite3_finalize);
        Check(result);
        kept = &_statements.Set(statement, std::move(owner));
    }
    Statement lent(kept->get(), ResetStatement);

    int position = 0;
    for (const std::string_view argument : arguments) {
        Check(
            sqlite3_bind_text64(lent.get(), ++position, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    return lent;
}

std::optional<PlayerRecord> PlayerStore::Find(const char* statement, std::string_view key) const
{
    const std::optional<std::string> text = Run(statement, {key});
    return text ? std::optional(PlayerRecord::FromJson(Json::Parse(*text))) : std::nullopt;
}

void PlayerStore::AddColumn(const char* table, const char* column, const char* definition)
{
    if (Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column})) {
        return;
    }
    const std::string statement =
        fmt::format("ALTER TABLE {} ADD COLUMN {} {}", Quoted(table), Quoted(column), definition);
    Run(statement.c_str());
}

void PlayerStore::Migrate()
{
    // Each step brings a file from the version of its index to the next.
    constexpr std::array STEPS{&PlayerStore::MendText};
    const int found = Numbers::Parse<int>(Run("PRAGMA user_version").value());
    for (int version = found; version < static_cast<int>(STEPS.size()); ++version) {
        (this->*STEPS[version])();
    }
    // A file that a newer server wrote keeps its own version.
    if (found < static_cast<int>(STEPS.size())) {
        const std::string mark = fmt::format("PRAGMA user_version = {}", STEPS.size());
        Run(mark.c_str());
    }
}

void PlayerStore::MendText()
{
    for (const std::string& table : Rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const std::string& column : Rows("SELECT name FROM pragma_table_info(?) WHERE type = 'TEXT'", {table})) {
            // Each row's text by its row id: they are collected before any is rewritten.
            std::vector<std::pair<std::string, std::string>> mended;
            const std::string select = fmt::format("SELECT rowid, {} FROM {}", Quoted(column), Quoted(table));
            const auto rows = Prepare(select.c_str(), {});
            int result = sqlite3_step(rows.get());
            for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
                const std::string_view text(bytes ? bytes : "", sqlite3_column_bytes(rows.get(), 1));
                if (!Utf8::IsValid(text)) {
                    mended.emplace_back(std::to_string(sqlite3_column_int64(rows.get(), 0)), Utf8::Mend(text));
                }
            }
            Check(result);

            const std::string update =
                fmt::format("UPDATE OR IGNORE {} SET {} = ? WHERE rowid = ?", Quoted(table), Quoted(column));
            for (const auto& [rowId, text] : mended) {
                Run(update.c_str(), {text, rowId});
                Console::Warning(fmt::format("The server's {}.{} of row {} held bytes that are not UTF-8, now replaced",
                                             table, column, rowId));
            }
        }
    }
}

void PlayerStore::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    // The library's own words for a file that failed it, "disk I/O error", do not say why: a full disk, for one.
    constexpr int PRIMARY_CODE_BITS = 0xff;
    const int primary = result & PRIMARY_CODE_BITS;
    const bool isOfTheFiles = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
    const int systemError = isOfTheFiles ? sqlite3_system_errno(_database.get()) : 0;
    const std::string why = systemError != 0 ? fmt::format(" ({})", std::generic_category().message(systemError)) : "";
    throw FileError(fmt::format("The server's database of players failed: {}{}", sqlite3_errmsg(_database.get()), why));
}

} // namespace GameServer
