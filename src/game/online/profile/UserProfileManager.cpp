#include "game/online/profile/UserProfileManager.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"

namespace Halberd {
namespace {

constexpr char PLAYER_NAME_KEY[] = "PlayerName";

} // namespace

std::string UserProfileManager::PlayerName() const
{
    return Global<Preferences>().GetString(PLAYER_NAME_KEY);
}

void UserProfileManager::SetPlayerName(const std::optional<std::string>& name)
{
    Preferences& preferences = Global<Preferences>();
    if (name) {
        preferences.SetString(PLAYER_NAME_KEY, *name);
    } else {
        preferences.DeleteKey(PLAYER_NAME_KEY);
    }
    preferences.Save();
}

} // namespace Halberd
