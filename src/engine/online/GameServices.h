#pragma once

#include "base/object/Delegate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The platform's game service, as Global<GameServices>(): the player's sign-in, their picture, achievements and
/// leaderboards. Everything is called on the main thread, and every callback comes back there, once per call, also
/// when the service does not answer.
class GameServices
{
public:
    /// What a sign-in asks the platform to hand over besides the player's id and name.
    struct Requests
    {
        bool email = false;
        bool authCode = false;
        bool idToken = false;
    };

    /// The signed-in player. The ID token proves the sign-in to the game's own server.
    struct SignedInPlayer
    {
        std::string userId;
        std::string displayName;
        std::string email;
        std::string authCode;
        std::string idToken;
        std::string imageUrl;
    };

    struct AchievementProgress
    {
        std::string id;
        float percent = 0;
    };

    /// With success, and the platform's message.
    using AuthenticateCallback = Delegate<void(bool, const std::string&)>;
    using ResultCallback = Delegate<void(bool)>;
    /// Empty when the platform could not list them.
    using AchievementsCallback = Delegate<void(const std::vector<AchievementProgress>&)>;

    virtual ~GameServices() = default;

    /// Before anything else. `applicationId` and `webClientId` name the game to the platform.
    virtual void Initialize(const std::string& applicationId, const std::string& webClientId,
                            const Requests& requests) = 0;

    virtual void Authenticate(AuthenticateCallback callback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;

    /// What the last successful sign-in gave; it stays after a sign-out.
    virtual const SignedInPlayer& Player() const = 0;

    /// Open the platform's own screens.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& id) = 0;

    virtual void UnlockAchievement(const std::string& id, ResultCallback callback) = 0;
    virtual void ReportProgress(const std::string& id, float percent, ResultCallback callback) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, ResultCallback callback) = 0;
    virtual void LoadAchievements(AchievementsCallback callback) = 0;
};

} // namespace Engine
