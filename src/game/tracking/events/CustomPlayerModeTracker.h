#pragma once

#include "game/tracking/Tracker.h"

#include <optional>

namespace Halberd {

class CampaignsConfigModel;
class PvpModel;
class TeamDeploymentModel;

/// Reports each area of the game that the player leaves for another, with the time spent in it. Battles and the
/// screens around them count toward the area they were entered from.
class CustomPlayerModeTracker final : public AttributedTracker
{
    DECLARE_TYPE(CustomPlayerModeTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.mode";

    CustomPlayerModeTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override {}

private:
    void SendPlayerModeEvent(const std::string& mode);

    /// The mission of a campaign area, or the rank of the player-against-player one.
    std::string RankOf(const std::string& mode) const;

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<PvpModel> _pvpModel;

    OrderedMap<const TypeInfo*, std::string> _applicationStateToPlayerMode;
    std::optional<std::string> _lastPlayerMode;

    /// Game time in seconds.
    double _lastGameModeTime = 0;
};

} // namespace Halberd
