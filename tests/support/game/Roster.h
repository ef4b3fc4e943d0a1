#pragma once

namespace Halberd {
class PlayerProgressionModel;
class PlayerSessionModel;
} // namespace Halberd

namespace Testing {

/// Gives the client what the player's start-up job would: a record for every soldier of the configuration, owned or
/// not, with its computed stats, and the session's sorted lists. The records already there, which the server sent,
/// are the owned ones.
void FillRoster(Halberd::PlayerProgressionModel& player, Halberd::PlayerSessionModel& session);

} // namespace Testing
