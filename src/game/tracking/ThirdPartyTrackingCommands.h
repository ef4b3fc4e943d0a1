#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// Finishes the set-up of attribution, and applies the player's privacy settings to it.
struct InitThirdPartyTrackingCommand : Command
{
};

/// Asks for iOS's permission to track, if the player has not answered yet. TrackingModel tells when it is known.
struct ConfirmAttStatusCommand : Command
{
};

/// Reports the player's marketing cohorts, as the login's answer has listed them.
struct ProcessSegmentationCommand : Command
{
};

/// Applies the player's privacy settings again, to attribution and to the crash reporter.
struct UpdateGdprSettingsCommand : Command
{
};

} // namespace Halberd
