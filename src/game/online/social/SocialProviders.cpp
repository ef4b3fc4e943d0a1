#include "game/online/social/SocialProviders.h"

#include "base/Error.h"

namespace Halberd {

void SocialProviderBase::Init(LogInScope)
{
    throw InvalidOperationError(GetType().Name() + " cannot be initialised");
}

void SocialProviderBase::LogIn()
{
    throw InvalidOperationError(GetType().Name() + " cannot sign in");
}

void SocialProviderBase::LogOut()
{
    throw InvalidOperationError(GetType().Name() + " cannot sign out");
}

void SocialProviderBase::ShowAchievements()
{
    throw InvalidOperationError(GetType().Name() + " has no achievements to show");
}

void SocialProviderBase::UnlockAchievement(const std::string&)
{
    throw InvalidOperationError(GetType().Name() + " cannot unlock achievements");
}

void SocialProviderBase::UpdateAchievement(const std::string&, int)
{
    throw InvalidOperationError(GetType().Name() + " cannot update achievements");
}

void SocialProviderBase::ShowLeaderboard(const std::string&)
{
    throw InvalidOperationError(GetType().Name() + " has no leaderboards to show");
}

void SocialProviderBase::ReportScore(const std::string&, int64_t)
{
    throw InvalidOperationError(GetType().Name() + " cannot report scores");
}

void PlayGamesConfig::Describe(TypeBuilder<PlayGamesConfig>& type)
{
    type.Field("applicationId", &PlayGamesConfig::applicationId);
    type.Field("webClientId", &PlayGamesConfig::webClientId);
}

void PlayGamesSocialProvider::SetConfiguration(const PlayGamesConfig& config)
{
    _applicationId = config.applicationId;
}

void PlayGamesSocialProvider::Init(LogInScope)
{
    // No platform of this build carries the Play Games client.
    SetState(ProviderState::NotSupported);
    initialized.Execute(false, NOT_SUPPORTED);
}

void PlayGamesSocialProvider::LogIn()
{
    SetState(ProviderState::LogInFailed);
    _data = {};
    loggedIn.Execute(false, _data, NOT_SUPPORTED);
}

void PlayGamesSocialProvider::LogOut()
{
    SetState(ProviderState::LoggedOut);
    _data = {};
    loggedOut.Execute();
}

} // namespace Halberd
