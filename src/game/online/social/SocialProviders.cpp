/*
 * Implements the social providers: a base whose operations throw until overridden, and the Play
 * Games one on top of GameServices. The configuration is set first, then Init hands it to the
 * service, then LogIn or IsAuthenticated fills the player's data. Results go out through the
 * provider's signals, after the state and data have been updated. Achievement and score reports
 * end in a log line instead. A picture is fetched by a separate web request, of which one at a
 * time is followed.
 */
#include "game/online/social/SocialProviders.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Tests one bit. A scope of 68 is Email (4) plus AuthCode (64): 68 & 4 is 4, so email is asked
// for, while 68 & 32 is 0, so the id token is not.
bool HasScope(LogInScope scope, LogInScope flag)
{
    return (static_cast<int>(scope) & static_cast<int>(flag)) != 0;
}

// fmt would write a bool in lower case; these log lines use a capital.
const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// The provider's lines carry its class's name, as its platform's library tags them.
void LogInfo(const std::string& message)
{
    LiveLogger::Log("[INFO][PlayGamesSocialProvider] " + message);
}

void LogError(const std::string& message)
{
    LiveLogger::LogError("[ERR][PlayGamesSocialProvider] " + message);
}

/// What a provider does not override.
[[noreturn]] void ThrowNotImplemented()
{
    throw InvalidOperationError("not implemented");
}

} // namespace

void SocialProviderBase::Dispose()
{
    initialized.Dispose();
    loggedIn.Dispose();
    loggedOut.Dispose();
    profilePictureDownloaded.Dispose();
}

void SocialProviderBase::Init(LogInScope)
{
    ThrowNotImplemented();
}

void SocialProviderBase::LogIn()
{
    ThrowNotImplemented();
}

void SocialProviderBase::LogOut()
{
    ThrowNotImplemented();
}

void SocialProviderBase::ShowAchievements()
{
    ThrowNotImplemented();
}

void SocialProviderBase::UnlockAchievement(const std::string&)
{
    ThrowNotImplemented();
}

void SocialProviderBase::UpdateAchievement(const std::string&, float)
{
    ThrowNotImplemented();
}

void SocialProviderBase::ShowLeaderboard(const std::string&)
{
    ThrowNotImplemented();
}

void SocialProviderBase::ReportScore(const std::string&, int64_t)
{
    ThrowNotImplemented();
}

void PlayGamesConfig::Describe(TypeBuilder<PlayGamesConfig>& type)
{
    type.Field("applicationId", &PlayGamesConfig::applicationId);
    type.Field("webClientId", &PlayGamesConfig::webClientId);
}

// Must come before Init, which passes these copies to the service; a change to the config
// afterwards has no effect here.
void PlayGamesSocialProvider::SetConfiguration(const PlayGamesConfig& config)
{
    _applicationId = config.applicationId;
    _webClientId = config.webClientId;
}

void PlayGamesSocialProvider::Init(LogInScope scope)
{
    _scope = scope;
    GameServices* services = FindGlobal<GameServices>();
    if (!services) {
        // The state is set before the event, so a listener that reads State() already sees the
        // outcome.
        SetState(ProviderState::NotSupported);
        initialized.Execute(false, NOT_SUPPORTED);
        return;
    }
    services->Initialize(_applicationId, _webClientId,
                         {.email = HasScope(scope, LogInScope::Email),
                          .authCode = HasScope(scope, LogInScope::AuthCode),
                          .idToken = HasScope(scope, LogInScope::AuthToken)});
    SetState(ProviderState::Initialized);
    initialized.Execute(true, "");
}

void PlayGamesSocialProvider::LogIn()
{
    GameServices* services = FindGlobal<GameServices>();
    if (!services) {
        // Takes the same path as a refused sign-in: the state becomes LogInFailed, even after
        // NotSupported, and loggedIn fires before LogIn returns.
        OnAuthenticated(false, NOT_SUPPORTED);
        return;
    }
    services->Authenticate({this, &PlayGamesSocialProvider::OnAuthenticated});
}

/// A failure keeps what an earlier sign-in left in the data.
void PlayGamesSocialProvider::OnAuthenticated(bool success, const std::string& message)
{
    SetState(success ? ProviderState::LoggedIn : ProviderState::LogInFailed);
    if (success) {
        // Refreshed before the event, since listeners receive _data itself.
        RefreshPlayerData();
    }
    loggedIn.Execute(success, _data, message);
}

// Needs a GameServices; both callers reach this only after the service has answered. The record is
// changed in place, so references from Data() see the new player. The name parts and the picture
// are not touched here.
void PlayGamesSocialProvider::RefreshPlayerData()
{
    const GameServices::SignedInPlayer& player = Global<GameServices>().Player();
    _data.email = player.email;
    _data.authCode = player.authCode;
    _data.authToken = player.idToken;
    _data.userId = player.userId;
    _data.userName = player.displayName;

    // Both dictionaries are emptied first, so entries under other keys do not outlive the refresh.
    sessionDictionary.Clear();
    sessionDictionary.Set("AuthCode", _data.authCode);
    sessionDictionary.Set("AuthToken", _data.authToken);
    profileDictionary.Clear();
    profileDictionary.Set("Email", _data.email);
    profileDictionary.Set("UserId", _data.userId);
    profileDictionary.Set("UserName", _data.userName);
    profileDictionary.Set("UserImageUrl", player.imageUrl);
}

// More than a query: a yes also moves the state to LoggedIn and rereads the player, without firing
// loggedIn. A no leaves state and data alone.
bool PlayGamesSocialProvider::IsAuthenticated()
{
    GameServices* services = FindGlobal<GameServices>();
    if (!services || !services->IsAuthenticated()) {
        return false;
    }
    SetState(ProviderState::LoggedIn);
    RefreshPlayerData();
    return true;
}

/// The data and the dictionaries stay as they were.
void PlayGamesSocialProvider::LogOut()
{
    if (GameServices* services = FindGlobal<GameServices>()) {
        services->SignOut();
    }
    // Reached without a service too, so listeners hear of the sign-out either way.
    SetState(ProviderState::LoggedOut);
    loggedOut.Execute();
}

void PlayGamesSocialProvider::ShowAchievements()
{
    Global<GameServices>().ShowAchievements();
}

void PlayGamesSocialProvider::ShowLeaderboard(const std::string& id)
{
    Global<GameServices>().ShowLeaderboard(id);
}

void PlayGamesSocialProvider::UnlockAchievement(const std::string& id)
{
    Global<GameServices>().UnlockAchievement(
        id, {this, [id](bool success) {
                 LogInfo(fmt::format("UnlockAchievement success {} for id {}", TrueOrFalse(success), id));
             }});
}

void PlayGamesSocialProvider::UpdateAchievement(const std::string& id, float amount)
{
    Global<GameServices>().ReportProgress(
        id, amount, {this, [id, amount](bool success) {
                         LogInfo(fmt::format("UpdateAchievement success {} for id {} and amount {}",
                                             TrueOrFalse(success), id, Numbers::ToText(amount)));
                     }});
}

void PlayGamesSocialProvider::ReportScore(const std::string& id, int64_t score)
{
    Global<GameServices>().ReportScore(
        id, score,
        {this, [id, score](bool success) {
             LogInfo(fmt::format("ReportScore success {} for id {} and score {}", TrueOrFalse(success), id, score));
         }});
}

void PlayGamesSocialProvider::LoadAchievements(
    Delegate<void(const std::vector<GameServices::AchievementProgress>&)> loaded)
{
    GameServices* services = FindGlobal<GameServices>();
    if (!services) {
        // Without a service the empty list is delivered before this call returns.
        loaded({});
        return;
    }
    services->LoadAchievements(std::move(loaded));
}

void PlayGamesSocialProvider::DownloadProfilePicture()
{
    DownloadProfilePicture(Global<GameServices>().Player().imageUrl);
}

void PlayGamesSocialProvider::DownloadProfilePicture(const std::string& url)
{
    if (_downloader) {
        // Detached before the abort, so that nothing the old request still reports can be taken
        // for the new picture's result.
        _downloader->completed.RemoveAll(this);
        _downloader->Abort();
    }
    _downloader = New<WebRequest>(HttpMethod::GET, url);
    _downloader->completed.Add({this, &PlayGamesSocialProvider::OnPictureDownloaded});
    _downloader->Send();
}

void PlayGamesSocialProvider::OnPictureDownloaded(WebRequest& request)
{
    const HttpResponse& response = request.Response();
    if (!response.IsSuccess()) {
        // The transport's error text is preferred. With none, the status stands in: a 404 with an
        // empty error is logged as "status 404".
        const std::string reason = response.error.empty() ? fmt::format("status {}", response.status) : response.error;
        LogError(fmt::format("Error downloading image at {}: {}", request.message.url, reason));
        return;
    }
    // A successful response may still hold bytes that do not decode as PNG. That is logged, no
    // event fires and the earlier picture stays.
    try {
        _data.profilePicture = New<Texture2D>(Bitmap::FromPng(response.body));
    } catch (const FormatError& error) {
        LogError(fmt::format("Error downloading image at {}: {}", request.message.url, error.what()));
        return;
    }
    // Cleared before the event: a listener may start another download, and clearing afterwards
    // would drop that new request. The request parameter is not used past this point, as this may
    // have been its last reference.
    _downloader = nullptr;
    profilePictureDownloaded.Execute(_data.profilePicture);
}

void PlayGamesSocialProvider::Dispose()
{
    if (_downloader) {
        _downloader->completed.RemoveAll(this);
        _downloader->Abort();
        _downloader = nullptr;
    }
}

} // namespace Halberd
