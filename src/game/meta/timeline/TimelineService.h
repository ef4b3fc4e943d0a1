#pragma once

#include "framework/commands/Command.h"
#include "framework/game/Service.h"

namespace Halberd {

class PlayerProgressionModel;
class PlayerSessionModel;

/// Sent by the level timeline screen when it shows.
struct RefreshOldPlayerLevelCommand : Command
{
};

/// Remembers the player level that the level timeline has shown.
class TimelineService final : public Service
{
    DECLARE_TYPE(TimelineService, Service);

public:
    TimelineService();

private:
    void OnTesselReady();
    void OnRefreshOldPlayerLevel(const RefreshOldPlayerLevelCommand& command);

    Handle<PlayerSessionModel> _sessionModel;
    Handle<PlayerProgressionModel> _progressionModel;
};

} // namespace Halberd
