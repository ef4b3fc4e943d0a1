#include "server/platform/PlatformAccounts.h"

#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "engine/crypto/Crypto.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

#include <algorithm>

namespace GameServer {
namespace {

constexpr size_t TOKEN_BYTES = 24;

std::string Hash(std::string_view token)
{
    return Hex::Encode(Crypto::Sha256(token));
}

} // namespace

PlatformAccounts::PlatformAccounts(PlayerStore& store) : _store(store)
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS platform_installations ("
                       "installation TEXT PRIMARY KEY, account TEXT NOT NULL)");
            _store.Run("CREATE TABLE IF NOT EXISTS platform_tokens (token TEXT PRIMARY KEY, account TEXT NOT NULL)");
            _store.Run("CREATE TABLE IF NOT EXISTS platform_achievements ("
                       "account TEXT NOT NULL, id TEXT NOT NULL, percent TEXT NOT NULL, PRIMARY KEY (account, id))");
            _store.Run("CREATE TABLE IF NOT EXISTS platform_scores ("
                       "account TEXT NOT NULL, leaderboard TEXT NOT NULL, score TEXT NOT NULL, "
                       "PRIMARY KEY (account, leaderboard))");
            _store.Run(
                "CREATE TABLE IF NOT EXISTS social_links ("
                "service TEXT NOT NULL, account TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (service, account))");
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
        _store.Run("UPDATE platform_installations SET installation = ? WHERE installation = ?",
                   {Hash(installation), installation});
    }
}

std::string PlatformAccounts::AccountOf(std::string_view installation)
{
    if (std::optional<std::string> account =
            _store.Run("SELECT account FROM platform_installations WHERE installation = ?", {Hash(installation)})) {
        return *account;
    }
    const int count = Numbers::Parse<int>(_store.Run("SELECT count(*) FROM platform_installations").value());
    if (count >= MOST_INSTALLATIONS) {
        throw RequestError(
            TOO_MANY_REQUESTS,
            fmt::format("The platform's game service has signed in the {} installations it keeps", MOST_INSTALLATIONS));
    }
    const std::string account = _everyAccount.value_or(fmt::format("P{}", count + 1));
    SetAccount(installation, account);
    return account;
}

void PlatformAccounts::SetAccount(std::string_view installation, std::string_view account)
{
    _store.Run("INSERT OR REPLACE INTO platform_installations (installation, account) VALUES (?, ?)",
               {Hash(installation), account});
}

void PlatformAccounts::SetEveryAccount(std::string_view account)
{
    _everyAccount = std::string(account);
    _store.Run("UPDATE platform_installations SET account = ?", {account});
}

std::string PlatformAccounts::IssueToken(std::string_view account)
{
    const std::string token = Hex::Encode(Crypto::RandomBytes(TOKEN_BYTES));
    _store.Run("INSERT INTO platform_tokens (token, account) VALUES (?, ?)", {Hash(token), account});
    _store.Run("DELETE FROM platform_tokens WHERE account = ?1 AND rowid NOT IN "
               "(SELECT rowid FROM platform_tokens WHERE account = ?1 ORDER BY rowid DESC LIMIT CAST(?2 AS INTEGER))",
               {account, std::to_string(MOST_TOKENS_OF_ONE)});
    return token;
}

bool PlatformAccounts::IsTokenOf(std::string_view token, std::string_view account) const
{
    if (token.empty()) {
        return false;
    }
    const std::optional<std::string> owner =
        _store.Run("SELECT account FROM platform_tokens WHERE token = ?", {Hash(token)});
    return owner && *owner == account;
}

std::vector<PlatformAccounts::Achievement> PlatformAccounts::Achievements(std::string_view account) const
{
    std::vector<Achievement> achievements;
    for (const std::string& id :
         _store.Rows("SELECT id FROM platform_achievements WHERE account = ? ORDER BY id", {account})) {
        const std::string percent =
            _store.Run("SELECT percent FROM platform_achievements WHERE account = ? AND id = ?", {account, id}).value();
        achievements.push_back({id, Numbers::Parse<float>(percent)});
    }
    return achievements;
}

void PlatformAccounts::ReportProgress(std::string_view account, std::string_view id, float percent)
{
    for (const Achievement& achievement : Achievements(account)) {
        if (achievement.id == id && achievement.percent >= percent) {
            return;
        }
    }
    _store.Run("INSERT OR REPLACE INTO platform_achievements (account, id, percent) VALUES (?, ?, ?)",
               {account, id, Numbers::ToText(std::clamp(percent, 0.0f, 100.0f))});
}

/// A leaderboard keeps each account's best score.
void PlatformAccounts::ReportScore(std::string_view account, std::string_view leaderboard, int64_t score)
{
    const std::optional<std::string> best =
        _store.Run("SELECT score FROM platform_scores WHERE account = ? AND leaderboard = ?", {account, leaderboard});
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

std::optional<std::string> PlatformAccounts::LinkedPlayer(std::string_view service, std::string_view account) const
{
    return _store.Run("SELECT player FROM social_links WHERE service = ? AND account = ?", {service, account});
}

void PlatformAccounts::Link(std::string_view service, std::string_view account, std::string_view playerId)
{
    _store.Run("INSERT OR REPLACE INTO social_links (service, account, player) VALUES (?, ?, ?)",
               {service, account, playerId});
}

void PlatformAccounts::Unlink(std::string_view service, std::string_view playerId)
{
    _store.Run("DELETE FROM social_links WHERE service = ? AND player = ?", {service, playerId});
}

} // namespace GameServer
