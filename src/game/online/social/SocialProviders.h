#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/online/GameServices.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/web/WebRequest.h"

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
    Ref<Texture2D> profilePicture;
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
    /// Drops the listeners of its four events.
    virtual void Dispose();
    virtual void Init(LogInScope scope);
    virtual void LogIn();
    virtual void LogOut();
    virtual void ShowAchievements();
    virtual void UnlockAchievement(const std::string& id);
    virtual void UpdateAchievement(const std::string& id, float amount);
    virtual void ShowLeaderboard(const std::string& id);
    virtual void ReportScore(const std::string& id, int64_t score);

    ProviderState State() const { return _state; }

    /// The live record, which the provider keeps up to date; never replaced.
    const PlayerData& Data() const { return _data; }

    /// The signed-in player's profile entries and session credentials.
    OrderedMap<std::string, std::string> profileDictionary;
    OrderedMap<std::string, std::string> sessionDictionary;

    /// The scope of the last initialisation.
    LogInScope Scope() const { return _scope; }

    /// With success, and an error text on failure.
    Signal<bool, const std::string&> initialized;

    /// With success, the player, and an error text on failure.
    Signal<bool, const PlayerData&, const std::string&> loggedIn;
    Signal<> loggedOut;

    Signal<const Ref<Texture2D>&> profilePictureDownloaded;

protected:
    void SetState(ProviderState state) { _state = state; }

    PlayerData _data;
    LogInScope _scope = LogInScope::None;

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

/// Play Games, through the platform's game service (Global<GameServices>). Where there is none it says so:
/// initialisation and every sign-in fail. Reports and the picture's download are only logged.
class PlayGamesSocialProvider final : public SocialProviderBase
{
    DECLARE_TYPE(PlayGamesSocialProvider, SocialProviderBase);

public:
    static constexpr char NOT_SUPPORTED[] = "Play Games is not available on this platform";

    void SetConfiguration(const PlayGamesConfig& config);
    void Init(LogInScope scope) override;
    void LogIn() override;
    void LogOut() override;

    /// Signed in at the platform: then the player's data is read afresh.
    bool IsAuthenticated();

    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& id) override;
    void UnlockAchievement(const std::string& id) override;
    void UpdateAchievement(const std::string& id, float amount) override;
    void ReportScore(const std::string& id, int64_t score) override;

    /// The platform's achievements as (id, percent); empty without a sign-in or an answer.
    void LoadAchievements(Delegate<void(const std::vector<Engine::GameServices::AchievementProgress>&)> loaded);

    /// Of the signed-in player's picture; a later one replaces one under way.
    void DownloadProfilePicture();
    void DownloadProfilePicture(const std::string& url);

    const std::string& ApplicationId() const { return _applicationId; }

    /// Ends a picture's download; the listeners stay.
    void Dispose() override;

private:
    void OnAuthenticated(bool success, const std::string& message);
    void RefreshPlayerData();
    void OnPictureDownloaded(WebRequest& request);

    std::string _applicationId;
    std::string _webClientId;
    Ref<WebRequest> _downloader;
};

} // namespace Halberd
