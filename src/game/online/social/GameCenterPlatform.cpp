/*
 * Answers Game Center requests with a logged warning, and does nothing else except tell the
 * callback of a reset that it failed.
 */
#include "game/online/social/GameCenterPlatform.h"

#include "engine/logging/LiveLogger.h"

namespace Halberd {

void GameCenterPlatform::ShowAchievements()
{
    LiveLogger::LogWarning("Game Center is not on this platform: no achievements to show");
}

void GameCenterPlatform::ResetAchievements(Delegate<void(bool)> completed)
{
    LiveLogger::LogWarning("Game Center is not on this platform: no achievements to reset");
    // The callback may be left empty; a given one runs before this call returns.
    if (completed) {
        completed(false);
    }
}

void GameCenterPlatform::ReportAchievement(const std::string& id, double)
{
    LiveLogger::LogWarning("Game Center is not on this platform: achievement " + id + " is not reported");
}

} // namespace Halberd
