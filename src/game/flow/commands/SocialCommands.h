#pragma once

#include "base/object/Delegate.h"
#include "base/object/Ref.h"
#include "framework/commands/Command.h"

namespace Halberd {

class PlayerProgressionModel;

struct GooglePlayGamesSignInCommand : Command
{
};

struct GooglePlayGamesSignOutCommand : Command
{
    /// Called once signed out, unless the player was not signed in.
    Delegate<void()> onSignedOut;
};

struct GameCenterSignInCommand : Command
{
};

/// The game server's answer to a link: the progression of the account tied to the platform's identity.
struct UpdateSocialAccountCommand : Command
{
    Ref<PlayerProgressionModel> onlineProgression;

    /// The player has chosen which account to keep, which the game restarts on.
    bool needToRestartAfterAnswer = false;
};

} // namespace Halberd
