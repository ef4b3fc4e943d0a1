#pragma once

#include "server/Namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameServer {

class PlayerStore;

/// The accounts of the platform's game service, as far as this server stands in for it, in the players' file: which
/// account each installation signs in as, the ID tokens that prove a sign-in, the achievements of each account, and
/// the game's players that the accounts are linked to. An installation signs in with the key that only its owner can
/// read, and that key and the tokens are kept as hashes only. Everything but the constructor runs inside one of the
/// store's transactions.
class PlatformAccounts
{
public:
    struct Achievement
    {
        std::string id;
        float percent = 0;
    };

    struct Score
    {
        std::string account;
        int64_t score = 0;
    };

    /// The installations that sign in. Past them the oldest that has neither signed in again nor proven a sign-in
    /// with its token gives way to a new one; while every one has, a new one is refused. Every one known signs in as
    /// before.
    static constexpr int64_t MOST_INSTALLATIONS = 10'000;

    /// The ID tokens that prove an account's sign-ins: those of its newest sign-ins, as a platform's tokens expire.
    static constexpr int64_t MOST_TOKENS_OF_ONE = 16;

    explicit PlatformAccounts(PlayerStore& store);

    /// The account that the installation signs in as; a new one, "P1", "P2"..., the first time. Throws a RequestError
    /// for a new installation past the most.
    std::string AccountOf(std::string_view installation);
    void SetAccount(std::string_view installation, std::string_view account);

    /// Every installation, and those to come, signs in as `account`.
    void SetEveryAccount(std::string_view account);

    /// A new ID token for a sign-in of the account, in place of its oldest past the most.
    std::string IssueToken(std::string_view account);

    /// The token proves a sign-in of that account, whose installations are used from now on.
    bool IsTokenOf(std::string_view token, std::string_view account);

    std::vector<Achievement> Achievements(std::string_view account) const;

    /// The highest percent reported stays: progress never goes back.
    void ReportProgress(std::string_view account, std::string_view id, float percent);

    void ReportScore(std::string_view account, std::string_view leaderboard, int64_t score);

    /// The best score of every account on the leaderboard, best first; equal scores by account.
    std::vector<Score> Scores(std::string_view leaderboard) const;

    /// The game's player that the account of `service` is linked to.
    std::optional<std::string> LinkedPlayer(std::string_view service, std::string_view account) const;

    /// Links the account to the player, in place of any other link of that account.
    void Link(std::string_view service, std::string_view account, std::string_view playerId);

    /// Drops the player's link to `service`.
    void Unlink(std::string_view service, std::string_view playerId);

private:
    void HashOlderInstallations();
    std::string NewAccount();
    void ForgetOldestUnused();

    PlayerStore& _store;
    std::optional<std::string> _everyAccount;

    /// Past the last account that this server has given; from a start, past the count of installations.
    int64_t _nextNumber = 0;
};

} // namespace GameServer
