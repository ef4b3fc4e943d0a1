#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <atomic>
#include <vector>

namespace GameServer {

class PlatformAccounts;
class PlayerStore;
class Rules;

/// The platform's game service, as far as this server stands in for it: an installation signs in as its account and
/// gets an ID token that the game server can check, the player's picture, and the account's achievements and
/// scores, and the pages of the platform's own screens of achievements and leaderboards. The achievements are those
/// that the game's objectives name, each listed from 0 percent. Unlocking, progress and scores need a token of that
/// account. Any thread may call it.
class PlatformRoutes
{
public:
    static constexpr std::string_view PREFIX = "/platform/v1/";

    PlatformRoutes(PlayerStore& store, PlatformAccounts& accounts, const Rules& rules);

    /// The url keeps its query; `rootUrl` is the server's own address. Throws a RequestError for another address, a
    /// malformed body or a token that is not the account's.
    HttpResponse Serve(const HttpMessage& request, const std::string& rootUrl);

    /// While set, every sign-in is refused, as when the player cancels the platform's own dialog.
    void SetSignInRefused(bool isRefused) { _isSignInRefused = isRefused; }

    static constexpr std::string_view REFUSAL = "The player did not sign in";

private:
    HttpResponse SignIn(const Json& body, const std::string& rootUrl);
    HttpResponse ListAchievements(std::string_view query);
    HttpResponse ReportProgress(const Json& body, bool isUnlocked);
    HttpResponse ReportScore(const Json& body);
    static HttpResponse Picture(std::string_view account);
    HttpResponse AchievementsPage(std::string_view query);
    HttpResponse LeaderboardPage(const std::string& leaderboard);

    /// The account whose token the body holds; under a transaction.
    std::string ProvenAccount(const Json& body);

    PlayerStore& _store;
    PlatformAccounts& _accounts;
    std::vector<std::string> _achievementIds;
    std::atomic<bool> _isSignInRefused = false;
};

} // namespace GameServer
