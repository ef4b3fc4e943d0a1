/*
 * Stores the link and the refusal of the sign-in as 1 or 0 in the device's preferences. Each
 * subclass names its own key for the link, while the refusal has one key for both services.
 */
#include "game/data/social/SocialModel.h"

#include "engine/device/Preferences.h"
#include "game/helpers/device/PrefHelper.h"

namespace Halberd {
namespace {

void WriteFlag(const std::string& key, bool value)
{
    Preferences& preferences = Global<Preferences>();
    preferences.SetInt(key, value ? 1 : 0);
    preferences.Save();
}

} // namespace

bool SocialModel::IsDeviceSocialLinkCompleted() const
{
    return Global<Preferences>().GetInt(GetPlayerPrefsKey()) == 1;
}

void SocialModel::SetDeviceSocialLinkCompleted(bool isCompleted)
{
    WriteFlag(GetPlayerPrefsKey(), isCompleted);
    // Unlinking leaves the refusal as it was, so a player who turned the prompt down stays marked.
    if (isCompleted) {
        WriteFlag(PrefHelper::SOCIAL_SIGN_DISCARDED, false);
    }
}

bool SocialModel::IsDeviceSocialLinkDiscarded() const
{
    return Global<Preferences>().GetInt(PrefHelper::SOCIAL_SIGN_DISCARDED) == 1;
}

void SocialModel::SetDeviceSocialLinkDiscarded(bool isDiscarded)
{
    WriteFlag(PrefHelper::SOCIAL_SIGN_DISCARDED, isDiscarded);
}

std::string GooglePlayGamesModel::GetPlayerPrefsKey() const
{
    return PrefHelper::GPGS_SIGNEDIN;
}

std::string GameCenterModel::GetPlayerPrefsKey() const
{
    return PrefHelper::GC_SIGNEDIN;
}

} // namespace Halberd
