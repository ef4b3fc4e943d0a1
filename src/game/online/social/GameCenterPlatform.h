#pragma once

#include "base/object/Delegate.h"
#include "base/object/Global.h"

#include <string>

namespace Halberd {

/// What screens ask of Game Center beyond the sign-in, as Global<GameCenterPlatform>(). No platform of this build has
/// Game Center: this one only logs each call, and a reset reports that it failed. An iOS build gives its own.
class GameCenterPlatform
{
public:
    virtual ~GameCenterPlatform() = default;

    /// Opens the platform's own view of the game, on its achievements page.
    virtual void ShowAchievements();

    /// Takes every achievement back from the player. The callback receives whether it worked.
    virtual void ResetAchievements(Delegate<void(bool)> completed);

    /// The device's local player has signed in to Game Center.
    virtual bool IsLocalPlayerAuthenticated() const { return false; }

    /// How far the local player has come in an achievement, in percent; the outcome is not told.
    virtual void ReportAchievement(const std::string& id, double percentComplete);
};

} // namespace Halberd
