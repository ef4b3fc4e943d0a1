/*
 * Signs installations in to accounts and keeps what those accounts achieve, score and link to, in
 * tables that the constructor creates. AccountOf finds or makes the account, IssueToken gives it a
 * token, and IsTokenOf checks one that comes back. The `used` column joins these: a new
 * installation's row begins at 0 and becomes 1 at a second sign-in or a proven token, and rows
 * still at 0 are the ones given up when the table is full. Keys and tokens are stored as hashes,
 * so a lookup must hash its argument first.
 */
#include "server/platform/PlatformAccounts.h"

#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "engine/crypto/Crypto.h"
#include "server/Quota.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace GameServer {
namespace {

// A token is these bytes in hexadecimal, so 48 characters.
constexpr size_t TOKEN_BYTES = 24;

// Serves installation keys and tokens alike. No salt goes in, so equal input gives equal text and
// a row can be found by comparing hashes.
std::string Hash(std::string_view token)
{
    return Hex::Encode(Crypto::Sha256(token));
}

/// Each installation is a caller of its own.
constexpr Quota::Bounds INSTALLATIONS{.ofOne = 1, .inAll = PlatformAccounts::MOST_INSTALLATIONS};

Quota::Holdings InstallationHoldings(const PlayerStore& store)
{
    // A count(*) gives a row even for an empty table, so value() has something to take.
    const auto count = [&](const char* statement) { return Numbers::Parse<int64_t>(store.Run(statement).value()); };
    return Quota::OfOneEach(count("SELECT count(*) FROM platform_installations"),
                            count("SELECT count(*) FROM platform_installations WHERE used = 0"));
}

} // namespace

PlatformAccounts::PlatformAccounts(PlayerStore& store) : _store(store)
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS platform_installations ("
                       "installation TEXT PRIMARY KEY, account TEXT NOT NULL, used INTEGER NOT NULL DEFAULT 1)");
            // The installations that an older server signed in count as used.
            _store.AddColumn("platform_installations", "used", "INTEGER NOT NULL DEFAULT 1");
            _store.Run("CREATE INDEX IF NOT EXISTS platform_installations_by_account "
                       "ON platform_installations (account)");
            _store.Run("CREATE TABLE IF NOT EXISTS platform_tokens (token TEXT PRIMARY KEY, account TEXT NOT NULL)");
            _store.Run("CREATE INDEX IF NOT EXISTS platform_tokens_by_account ON platform_tokens (account)");
            _store.Run("CREATE TABLE IF NOT EXISTS platform_achievements ("
                       "account TEXT NOT NULL, id TEXT NOT NULL, percent TEXT NOT NULL, PRIMARY KEY (account, id))");
            _store.Run("CREATE TABLE IF NOT EXISTS platform_scores ("
                       "account TEXT NOT NULL, leaderboard TEXT NOT NULL, score TEXT NOT NULL, "
                       "PRIMARY KEY (account, leaderboard))");
            _store.Run(
                "CREATE TABLE IF NOT EXISTS social_links ("
                "service TEXT NOT NULL, account TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (service, account))");
            // Needs the table above, and shares its transaction, so that the keys are converted
            // together or not at all.
            HashOlderInstallations();
        },
        Durability::LATER);
}

/// An older server kept the installations' keys as they came, and those are what signs in.
void PlatformAccounts::HashOlderInstallations()
{
    // A hash is 64 hexadecimal digits, and a key 32.
    for (const std::string& installation :
         _store.Rows("SELECT installation FROM platform_installations WHERE length(installation) <> 64")) {
        // The new text is 64 characters long, so the query above passes it over at the next start
        // and nothing is hashed twice.
        _store.Run("UPDATE platform_installations SET installation = ? WHERE installation = ?",
                   {Hash(installation), installation});
    }
}

/// A known installation that signs in again is used.
std::string PlatformAccounts::AccountOf(std::string_view installation)
{
    // Known installations are answered before the quota is looked at, so a full table turns away
    // newcomers only.
    if (std::optional<std::string> account =
            _store.Run("SELECT account FROM platform_installations WHERE installation = ?", {Hash(installation)})) {
        // The test for 0 spares a write at each later sign-in.
        _store.Run("UPDATE platform_installations SET used = 1 WHERE installation = ? AND used = 0",
                   {Hash(installation)});
        return *account;
    }
    // Room is made before the account is named and inserted, so the new row cannot be the one that
    // gives way, and a refusal adds none.
    const Quota::Verdict verdict = Quota::MakeRoom(
        INSTALLATIONS, 1, [&] { return InstallationHoldings(_store); },
        [&](Quota::Verdict, const std::string&) { ForgetOldestUnused(); });
    if (verdict != Quota::Verdict::FITS) {
        throw RequestError(
            TOO_MANY_REQUESTS,
            fmt::format("The platform's game service has signed in the {} installations it keeps", MOST_INSTALLATIONS));
    }
    // After SetEveryAccount, newcomers share that one account and use up no number.
    const std::string account = _everyAccount ? *_everyAccount : NewAccount();
    _store.Run("INSERT INTO platform_installations (installation, account, used) VALUES (?, ?, 0)",
               {Hash(installation), account});
    return account;
}

// Replaces the row of a known installation or adds one. It is stored as used, so
// ForgetOldestUnused passes it over.
void PlatformAccounts::SetAccount(std::string_view installation, std::string_view account)
{
    _store.Run("INSERT OR REPLACE INTO platform_installations (installation, account, used) VALUES (?, ?, 1)",
               {Hash(installation), account});
}

/// "P" and the count of installations and one, or the number after the last one given if that is higher, as those of
/// installations that gave way leave names free below it; never the name of an account that has anything.
std::string PlatformAccounts::NewAccount()
{
    const int64_t known = Numbers::Parse<int64_t>(_store.Run("SELECT count(*) FROM platform_installations").value());
    // With 3 installations and `_nextNumber` at 0, the search begins at P4. If P4 is taken and P5
    // is free, P5 is given and `_nextNumber` becomes 6.
    int64_t number = std::max(known + 1, _nextNumber);
    while (_store.Run("SELECT 1 FROM platform_installations WHERE account = ?1 UNION ALL "
                      "SELECT 1 FROM platform_tokens WHERE account = ?1",
                      {fmt::format("P{}", number)})) {
        ++number;
    }
    // Held in memory, not in the file: if the caller's transaction is rolled back, the number is
    // merely skipped.
    _nextNumber = number + 1;
    return fmt::format("P{}", number);
}

/// An unused installation's account has proven nothing, so it has no achievement, score or link: only the token of
/// its one sign-in goes with it, unless another installation signs in as that account.
void PlatformAccounts::ForgetOldestUnused()
{
    // A new row's rowid is above those present, so the lowest is the oldest. The value() requires
    // that an unused row exists, which is the count that InstallationHoldings reports.
    const std::string oldest =
        _store.Run("SELECT installation FROM platform_installations WHERE used = 0 ORDER BY rowid LIMIT 1").value();
    // Read before the row is deleted, as nothing else here tells whose tokens to drop.
    const std::string account =
        _store.Run("SELECT account FROM platform_installations WHERE installation = ?", {oldest}).value();
    _store.Run("DELETE FROM platform_installations WHERE installation = ?", {oldest});
    // Accounts can be shared through SetAccount or SetEveryAccount, and the tokens must then stay
    // for the others.
    if (!_store.Run("SELECT 1 FROM platform_installations WHERE account = ?", {account})) {
        _store.Run("DELETE FROM platform_tokens WHERE account = ?", {account});
    }
}

void PlatformAccounts::SetEveryAccount(std::string_view account)
{
    // For installations yet to come, and only while this object lives; the update below changes
    // the known ones in the file.
    _everyAccount = std::string(account);
    _store.Run("UPDATE platform_installations SET account = ?", {account});
}

// The caller gets the only plain copy of the token, which cannot be read back from the table.
std::string PlatformAccounts::IssueToken(std::string_view account)
{
    const std::string token = Hex::Encode(Crypto::RandomBytes(TOKEN_BYTES));
    _store.Run("INSERT INTO platform_tokens (token, account) VALUES (?, ?)", {Hash(token), account});
    // Runs after the insert, so the new token is among the 16 kept and a 17th pushes out the
    // account's oldest. The limit is passed as text, hence the cast.
    _store.Run("DELETE FROM platform_tokens WHERE account = ?1 AND rowid NOT IN "
               "(SELECT rowid FROM platform_tokens WHERE account = ?1 ORDER BY rowid DESC LIMIT CAST(?2 AS INTEGER))",
               {account, std::to_string(MOST_TOKENS_OF_ONE)});
    return token;
}

bool PlatformAccounts::IsTokenOf(std::string_view token, std::string_view account)
{
    if (token.empty()) {
        return false;
    }
    // The token leads to its account, which is then compared, so a valid token of another account
    // fails and marks nothing as used.
    const std::optional<std::string> owner =
        _store.Run("SELECT account FROM platform_tokens WHERE token = ?", {Hash(token)});
    if (!owner || *owner != account) {
        return false;
    }
    // A token does not record which installation it was issued to, so all of the account's
    // installations become used.
    _store.Run("UPDATE platform_installations SET used = 1 WHERE account = ? AND used = 0", {account});
    return true;
}

std::vector<PlatformAccounts::Achievement> PlatformAccounts::Achievements(std::string_view account) const
{
    std::vector<Achievement> achievements;
    // Rows is asked for the ids alone, and each percent is fetched by the full primary key. Within
    // one transaction the row is still there, so value() holds.
    for (const std::string& id :
         _store.Rows("SELECT id FROM platform_achievements WHERE account = ? ORDER BY id", {account})) {
        const std::string percent =
            _store.Run("SELECT percent FROM platform_achievements WHERE account = ? AND id = ?", {account, id}).value();
        achievements.push_back({id, Numbers::Parse<float>(percent)});
    }
    return achievements;
}

// With 40 stored, a report of 30 or 40 changes nothing and one of 55 replaces it.
void PlatformAccounts::ReportProgress(std::string_view account, std::string_view id, float percent)
{
    for (const Achievement& achievement : Achievements(account)) {
        if (achievement.id == id && achievement.percent >= percent) {
            return;
        }
    }
    // Clamped only when stored: a report of 150 is kept as 100, and a first report below 0 as 0.
    _store.Run("INSERT OR REPLACE INTO platform_achievements (account, id, percent) VALUES (?, ?, ?)",
               {account, id, Numbers::ToText(std::clamp(percent, 0.0f, 100.0f))});
}

/// A leaderboard keeps each account's best score.
void PlatformAccounts::ReportScore(std::string_view account, std::string_view leaderboard, int64_t score)
{
    const std::optional<std::string> best =
        _store.Run("SELECT score FROM platform_scores WHERE account = ? AND leaderboard = ?", {account, leaderboard});
    // An equal score is not written again. Without an earlier row, any score is stored, even a
    // negative one.
    if (best && Numbers::Parse<int64_t>(*best) >= score) {
        return;
    }
    _store.Run("INSERT OR REPLACE INTO platform_scores (account, leaderboard, score) VALUES (?, ?, ?)",
               {account, leaderboard, std::to_string(score)});
}

/// The scores are kept as text, so that all 64 bits of one stay exact: they are ordered as the numbers they are.
std::vector<PlatformAccounts::Score> PlatformAccounts::Scores(std::string_view leaderboard) const
{
    std::vector<Score> scores;
    // Without the cast the order would be that of text, which puts "9" above "10". The account's
    // name settles ties, so the order is the same at each call.
    for (const std::string& account :
         _store.Rows("SELECT account FROM platform_scores WHERE leaderboard = ? ORDER BY CAST(score AS INTEGER) DESC, "
                     "account",
                     {leaderboard})) {
        const std::string score =
            _store
                .Run("SELECT score FROM platform_scores WHERE account = ? AND leaderboard = ?", {account, leaderboard})
                .value();
        scores.push_back({account, Numbers::Parse<int64_t>(score)});
    }
    return scores;
}

// Empty when the account has no link to that service.
std::optional<std::string> PlatformAccounts::LinkedPlayer(std::string_view service, std::string_view account) const
{
    return _store.Run("SELECT player FROM social_links WHERE service = ? AND account = ?", {service, account});
}

// The key is service and account, so linking again moves the account to the new player, while one
// player may hold several accounts of a service.
void PlatformAccounts::Link(std::string_view service, std::string_view account, std::string_view playerId)
{
    _store.Run("INSERT OR REPLACE INTO social_links (service, account, player) VALUES (?, ?, ?)",
               {service, account, playerId});
}

// Goes by player, not account, so it removes every account of the service that is linked to the
// player; with none, it does nothing.
void PlatformAccounts::Unlink(std::string_view service, std::string_view playerId)
{
    _store.Run("DELETE FROM social_links WHERE service = ? AND player = ?", {service, playerId});
}

} // namespace GameServer
