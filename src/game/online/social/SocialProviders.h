#pragma once

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"

namespace Halberd {

enum class ProviderState
{
    Unknown = 0,
    NotSupported = 1,
    Initialized = 2,
    InitializationFailed = 3,
    LoggedIn = 4,
    LogInFailed = 5,
    LoggedOut = 6
};

/// What may be asked of the player at sign-in; flags.
enum class LogInScope
{
    None = 1,
    Profile = 2,
    Email = 4,
    Picture = 8,
    Friends = 16,
    AuthToken = 32,
    AuthCode = 64
};

/// The player as a platform's service knows them.
struct PlayerData
{
    std::string userId;
    std::string firstName;
    std::string lastName;
    std::string fullName;
    std::string profilePicture;
    std::string email;
    std::string authToken;
    std::string authCode;
    std::string userName;
};

/// One platform's social service behind the social manager. What a provider does not offer throws.
class SocialProviderBase : public Object
{
    DECLARE_TYPE(SocialProviderBase, Object);

public:
    virtual void Init(LogInScope scope);
    virtual void LogIn();
    virtual void LogOut();
    virtual void ShowAchievements();
    virtual void UnlockAchievement(const std::string& id);
    virtual void UpdateAchievement(const std::string& id, int amount);
    virtual void ShowLeaderboard(const std::string& id);
    virtual void ReportScore(const std::string& id, int64_t score);

    ProviderState State() const { return _state; }
    const PlayerData& Data() const { return _data; }

    /// With success, and an error text on failure.
    Signal<bool, const std::string&> initialized;

    /// With success, the player, and an error text on failure.
    Signal<bool, const PlayerData&, const std::string&> loggedIn;
    Signal<> loggedOut;

    /// With the picture's address.
    Signal<const std::string&> profilePictureDownloaded;

protected:
    void SetState(ProviderState state) { _state = state; }

    PlayerData _data;

private:
    ProviderState _state = ProviderState::Unknown;
};

/// The application's identity at Play Games, as the resource "GooglePlayGames/PlayGamesConfig".
class PlayGamesConfig final : public Asset
{
    DECLARE_TYPE(PlayGamesConfig, Asset);

public:
    static void Describe(TypeBuilder<PlayGamesConfig>& type);

    std::string applicationId;
    std::string webClientId;
};

/// Play Games, where the platform has it. Elsewhere it says so: initialisation and every sign-in fail.
class PlayGamesSocialProvider final : public SocialProviderBase
{
    DECLARE_TYPE(PlayGamesSocialProvider, SocialProviderBase);

public:
    static constexpr char NOT_SUPPORTED[] = "Play Games is not available on this platform";

    void SetConfiguration(const PlayGamesConfig& config);
    void Init(LogInScope scope) override;
    void LogIn() override;
    void LogOut() override;
    bool IsAuthenticated() const { return State() == ProviderState::LoggedIn; }
    const std::string& ApplicationId() const { return _applicationId; }

private:
    std::string _applicationId;
};

} // namespace Halberd
